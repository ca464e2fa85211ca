#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Services/ContentItems/PlayerItem.hpp"
#include "foundation/URL.hpp"

namespace zova {

// The review card's logic: which narrator it shows and what its button does.
class SessionOverviewReviewViewModel {
public:
    struct Dependencies {
        // The app's write-review page in the app store; none when it cannot be formed.
        std::optional<foundation::URL> reviewURL;
        // Opens an address and reports, on the main thread, whether it opened.
        std::function<void(const foundation::URL&, std::function<void(bool)>)> openURL;
        // Remembers that the user was sent to the review page.
        std::function<void()> markReviewed;
        std::function<void(std::string_view, const std::map<std::string, std::string>&)> track;
        // Some narrator of the content store, when it holds any.
        std::function<std::optional<AppDomain::Person>()> anyPerson;
    };

    SessionOverviewReviewViewModel(PlayerItem session, std::function<void()> onReview,
                                   Dependencies dependencies)
        : session_(std::move(session)),
          onReview_(std::move(onReview)),
          dependencies_(std::move(dependencies)) {}

    const PlayerItem& session() const { return session_; }
    // The session's narrator, else the first narrator among its set's items, else any.
    std::optional<AppDomain::Person> courseAuthor() const;
    // Opens the review page; once it answers (opened or not) marks the review done and calls
    // `onReview`. Without a review address nothing happens.
    void review();

private:
    PlayerItem session_;
    std::function<void()> onReview_;
    Dependencies dependencies_;
};

}  // namespace zova
