/*
 * Picks at most one player hint per call and hands its text to the delegate. The settings hold one
 * flag per hint, written before the delegate is asked, and the delegate gets a callback that
 * records the analytics event once the hint is on screen.
 */
#include "Services/HintService/HintService.hpp"

#include "Core/Settings/UserSettings.hpp"

namespace zova {

std::string_view rawValue(HintType type) {
    return type == HintType::tapToChangeVoice ? "tapToChangeVoice" : "tapToChangeBackgroundSound";
}

// The inverse of rawValue: the match is exact and case-sensitive, and other text gives nothing.
std::optional<HintType> hintTypeFromRawValue(std::string_view text) {
    if (text == "tapToChangeVoice") return HintType::tapToChangeVoice;
    if (text == "tapToChangeBackgroundSound") return HintType::tapToChangeBackgroundSound;
    return std::nullopt;
}

// The voice hint goes first. With three voices and both flags unset, the first call shows the
// voice hint, the second the background sound hint and a third nothing. With one voice the first
// call shows the background sound hint and leaves the voice flag unset for a later item.
void HintService::showPlayerHintsIfNeeded(std::size_t voicesCount, const MeditationKind& kind) {
    using Case = MeditationKind::Case;
    const bool carriesLength = kind.kindCase() == Case::timed || kind.kindCase() == Case::open;
    // Nothing to change for an item without voices, unless it is breathing or runs on a timer.
    if (voicesCount == 0 && !carriesLength && kind.kindCase() != Case::breathing) return;
    const auto& settings = *dependencies_.settings;
    if (voicesCount > 1 && !settings.tapToChangeVoiceShown()) {
        settings.set(foundation::PropertyList(true), UserSettingsKey::tapToChangeVoiceShown);
        show(HintType::tapToChangeVoice);
        return;
    }
    if (!settings.tapToChangeBackgroundSoundShown()) {
        settings.set(foundation::PropertyList(true), UserSettingsKey::tapToChangeBackgroundSoundShown);
        show(HintType::tapToChangeBackgroundSound);
    }
}

void HintService::hintActionTaken(HintType type) const {
    if (dependencies_.record) dependencies_.record("hint_action", rawValue(type));
}

void HintService::show(HintType type) {
    auto shown = delegate.lock();
    if (!shown) return;
    const std::string_view key = type == HintType::tapToChangeVoice
                                     ? "alerts_hints_tapToChangeVoice"
                                     : "alerts_hints_tapToChangeBackgroundSound";
    // Without a localiser the key itself becomes the text.
    const auto text = dependencies_.localized ? dependencies_.localized(key) : std::string(key);
    // Captures copies and not `this`, so the delegate may call it after the service is gone.
    auto record = [record = dependencies_.record, type] {
        if (record) record("hint_shown", rawValue(type));
    };
    if (type == HintType::tapToChangeVoice)
        shown->showVoiceHint(text, record);
    else
        shown->showBackgroundSoundHint(text, record);
}

}  // namespace zova
