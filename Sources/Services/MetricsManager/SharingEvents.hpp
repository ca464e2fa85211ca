#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zova {

// The sharing screens' analytics events and where a share or a gift offer was shown from.
struct SharingEvents {
    static constexpr const char* sharingShown = "sharing_shown";
    static constexpr const char* sharingSend = "sharing_send";
    static constexpr const char* sharingSendCompleted = "sharing_send_completed";

    enum class Source {
        affirmations,
        conclusion,
        player,
        article,
        profile,
        mainTabCorner,
        mainTabBottom,
        afterSession,
        profileTab
    };

    static std::string_view label(Source source) {
        switch (source) {
            case Source::affirmations:
                return "affirmations";
            case Source::conclusion:
                return "conclusion";
            case Source::player:
                return "player";
            case Source::article:
                return "article";
            case Source::profile:
                return "profile";
            case Source::mainTabCorner:
                return "mainTabCorner";
            case Source::mainTabBottom:
                return "mainTabBottom";
            case Source::afterSession:
                return "afterSession";
            case Source::profileTab:
                return "profileTab";
        }
        return "";
    }
    // The properties of "sharing_shown": where from, and, for a gift pass (not typed), its type.
    static std::map<std::string, std::string> sharingShownProperties(Source source, bool isTyped) {
        std::map<std::string, std::string> properties{{"from", std::string(label(source))}};
        if (!isTyped) properties["type"] = "guestPass";
        return properties;
    }
};

}  // namespace zova
