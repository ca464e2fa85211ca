#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Services/ListenedActivityService/ListenedActivityModel.hpp"
#include "Services/ListenedActivityService/ListenedStreakService.hpp"

namespace zova {

// One change the app makes to the account, as the account service's `update` takes it.
struct AccountChangeState {
    enum class Kind {
        session,         // a finished or paused listening
        sessionsCount,   // sessions to add
        favourite,       // add to or remove from the favourites
        oneSignalID,     // the push service's user id
        auth,            // the signed-in user changed
        appLaunched,     // the app started with no user signed in at start
        language,        // the app language changed
        deepLinkParams,  // deep-link parameters arrived
    };
    Kind kind = Kind::auth;
    std::optional<ListenedActivityModel> record;
    ListenedStreakService::StreakResult streak;
    bool countSessions = false;
    std::int64_t sessions = 0;
    std::optional<std::string> longID;
    std::optional<std::int64_t> legacyID;
    bool isFavourite = false;
    std::string oneSignalID;

    static AccountChangeState of(Kind kind) {
        AccountChangeState change;
        change.kind = kind;
        return change;
    }
    static AccountChangeState session(ListenedActivityModel record,
                                      ListenedStreakService::StreakResult streak, bool countSessions) {
        auto change = of(Kind::session);
        change.record = std::move(record);
        change.streak = streak;
        change.countSessions = countSessions;
        return change;
    }
    static AccountChangeState sessionsCount(std::int64_t n) {
        auto change = of(Kind::sessionsCount);
        change.sessions = n;
        return change;
    }
    static AccountChangeState favourite(std::optional<std::string> longID,
                                        std::optional<std::int64_t> legacyID, bool isFavourite) {
        auto change = of(Kind::favourite);
        change.longID = std::move(longID);
        change.legacyID = legacyID;
        change.isFavourite = isFavourite;
        return change;
    }
    static AccountChangeState pushID(std::string id) {
        auto change = of(Kind::oneSignalID);
        change.oneSignalID = std::move(id);
        return change;
    }
};

}  // namespace zova
