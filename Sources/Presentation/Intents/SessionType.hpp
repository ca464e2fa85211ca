#pragma once

#include <optional>
#include <string_view>

namespace zova {

// Where a session request leads.
struct SessionDestinationModel {
    // The kinds of content an intent can ask for; the raw values are the case names.
    enum class SessionType { meditation, sleepStory, soundscape, whiteNoise };

    static constexpr std::string_view rawValue(SessionType type) {
        switch (type) {
            case SessionType::meditation:
                return "meditation";
            case SessionType::sleepStory:
                return "sleepStory";
            case SessionType::soundscape:
                return "soundscape";
            case SessionType::whiteNoise:
                return "whiteNoise";
        }
        return {};
    }
    // The kind whose raw value is exactly `text`; none for any other text.
    static constexpr std::optional<SessionType> sessionType(std::string_view text) {
        for (auto type : {SessionType::meditation, SessionType::sleepStory, SessionType::soundscape,
                          SessionType::whiteNoise}) {
            if (rawValue(type) == text) return type;
        }
        return std::nullopt;
    }
};

}  // namespace zova
