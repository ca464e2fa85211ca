#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Services/ContentStore/MeditationKind.hpp"

namespace zova {

class UserSettings;

enum class HintType { tapToChangeVoice, tapToChangeBackgroundSound };
std::string_view rawValue(HintType type);
std::optional<HintType> hintTypeFromRawValue(std::string_view text);

// Puts a hint on screen (the player presenter); `shown` once it is there.
class IHintServiceDelegate {
public:
    virtual ~IHintServiceDelegate() = default;
    virtual void showVoiceHint(const std::string& text, std::function<void()> shown) = 0;
    virtual void showBackgroundSoundHint(const std::string& text, std::function<void()> shown) = 0;
};

// The player's two hints, each at most once per installation: that a tap changes the narrator's
// voice (for items with several voices), and that a tap changes the background sound. A hint is
// marked shown before it appears, so one that cannot be shown is not offered again.
class HintService {
public:
    struct Dependencies {
        std::shared_ptr<UserSettings> settings;
        std::function<std::string(std::string_view)> localized;
        // The analytics events "hint_shown" and "hint_action", each with its "type".
        std::function<void(std::string_view event, std::string_view type)> record;
    };

    explicit HintService(Dependencies dependencies) : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<IHintServiceDelegate> delegate;
    void showPlayerHintsIfNeeded(std::size_t voicesCount, const MeditationKind& kind);
    // The user did what the hint of `type` suggests ("hint_action").
    void hintActionTaken(HintType type) const;

private:
    void show(HintType type);

    Dependencies dependencies_;
};

}  // namespace zova
