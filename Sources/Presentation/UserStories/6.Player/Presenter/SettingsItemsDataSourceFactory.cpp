/*
 * Turns a snapshot of the player session into the row of round setting buttons, as at most one
 * section. buildSections does all the work: it puts the length button first, lets the player state
 * choose the buttons in the middle and adds the sleep timer last, while the helpers above it style
 * the individual buttons. makeSections runs the same build and hands the result to the main queue.
 * The equality operator then tells whether a rebuilt row stands for the same row as before, and
 * for some kinds it ignores how the button looks. The feedback generator is the one thing kept
 * between builds.
 */
#include "Presentation/UserStories/6.Player/Presenter/SettingsItemsDataSourceFactory.hpp"

#include <cmath>
#include <cstdio>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"

namespace zova {
namespace {

using Item = SettingsItemsDataSourceFactory::FeedItem;
constexpr ui::CGFloat kButtonSide = 48;
constexpr ui::CGFloat kLookIntensity = 0.9;

// The off look is a thick dark blur, the on look a thin light one.
BottomButtonBlur look(bool on) {
    using Style = ui::UIBlurEffect::Style;
    return BottomButtonBlur{.style = BottomButtonBlur::AppleBlur{.effect = ui::UIBlurEffect::make(
                                                                     on ? Style::systemUltraThinMaterialLight
                                                                        : Style::systemThickMaterialDark),
                                                                 .intensity = kLookIntensity,
                                                                 .backgroundColor = std::nullopt},
                            .alpha = 1};
}

// Text starts out clear and icons white, so a caller that shows text has to set textColor itself,
// as the length and timer buttons do.
BottomButtonModel button(std::optional<std::string> image, bool on) {
    BottomButtonModel model;
    model.state = BottomButtonState::custom(kButtonSide, kButtonSide);
    // An image name that can't be found leaves the button without an icon. Template rendering
    // drops the image's own colours so that imageColor can tint it.
    if (image)
        if (auto named = ui::UIImage::named(*image))
            model.image = named->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
    model.blurred = look(on);
    model.textColor = ui::UIColor::clear();
    model.imageColor = ui::UIColor::white();
    model.minScale = 0.85;
    return model;
}

ui::NSAttributedString centred(const std::string& text, ui::UIFont font) {
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = ui::UIColor::white();
    ui::NSParagraphStyle paragraph;
    paragraph.alignment = ui::NSTextAlignment::center;
    attributes.paragraphStyle = paragraph;
    return ui::NSAttributedString(text, attributes);
}

// Two audios without a mentor count as the same narrator; one with and one without do not.
bool sameNarrator(const PlayerAudio& lhs, const PlayerAudio& rhs) {
    if (!lhs.mentor || !rhs.mentor) return !lhs.mentor && !rhs.mentor;
    return lhs.mentor->documentId == rhs.mentor->documentId;
}

// The length button appears when the chosen narrator has more than one version. The count takes in
// the chosen audio itself when the item lists it, hence the test against 1. With two audios by one
// narrator and one by another, choosing either of the first two gives 2 and a button, choosing the
// third gives 1 and none.
std::optional<Item> durationItem(const SettingsItemsDataSourceFactory::Input& input) {
    if (!input.audio) return std::nullopt;
    std::size_t versions = 0;
    for (const auto& audio : input.item.audios) versions += sameNarrator(audio, *input.audio) ? 1 : 0;
    if (versions <= 1) return std::nullopt;
    auto model = button(std::nullopt, false);
    // The newline puts the large number above the small unit within one string.
    ui::NSMutableAttributedString text(
        centred(std::to_string(input.audio->length) + "\n", Fonts::semibold(15)));
    text.append(centred(localized("base_minute"), Fonts::semibold(8)));
    model.attributedText = text;
    model.textColor = ui::UIColor::white();
    model.imageColor = std::nullopt;
    return Item::duration(model);
}

// The remaining time is dereferenced only for an enabled timer, so an enabled state must carry
// one. A disabled timer keeps the round icon button in the off look.
Item sleepTimerItem(const TimerState& state) {
    auto model = button("icon_timer", state.isEnabled());
    if (state.isEnabled()) {
        // A pill as wide as the icon and the remaining time need, not the round button.
        model.state = BottomButtonState::regular();
        model.attributedText =
            centred(SettingsItemsDataSourceFactory::timerText(*state.remaining), Fonts::regular(15));
        model.textColor = ui::UIColor::white();
    }
    return Item::sleepTimer({.model = model, .state = state});
}

// The list names the kinds without the button, so a kind added to the enum gets background sounds
// unless it is added here too.
bool offersBackgroundSound(MeditationKind::Case kind) {
    using Case = MeditationKind::Case;
    return kind != Case::music && kind != Case::sleepStory && kind != Case::soundscape &&
           kind != Case::soundscapeMeditation;
}

}  // namespace

// These makers keep kind and payload in step, which the equality below relies on. Repeat, shuffle
// and sleep timer items hold their button model twice, in `model` and in the payload, and a later
// change to one copy does not reach the other.
Item Item::duration(BottomButtonModel model) { return {Kind::duration, std::move(model), {}}; }
Item Item::backgroundSounds(BottomButtonModel model) {
    return {Kind::backgroundSounds, std::move(model), {}};
}
Item Item::repeat(RepeatModel model) { return {Kind::repeat, model.model, model}; }
Item Item::shuffle(ShuffleModel model) { return {Kind::shuffle, model.model, model}; }
Item Item::sleepTimer(SleepTimerModel model) { return {Kind::sleepTimer, model.model, model}; }

// The payload pointers are used without a null check, so an item whose kind and payload disagree
// must not get here. Length and sound rows differ as soon as their button differs. Repeat and
// shuffle rows compare just the `reloaded` flag, which buildSections sets to true, so a changed
// mode alone does not make them unequal.
bool operator==(const Item& lhs, const Item& rhs) {
    if (lhs.kind != rhs.kind) return false;
    switch (lhs.kind) {
        case Item::Kind::duration:
        case Item::Kind::backgroundSounds:
            return lhs.model == rhs.model;
        case Item::Kind::repeat:
            return lhs.repeatModel()->reloaded == rhs.repeatModel()->reloaded;
        case Item::Kind::shuffle:
            return lhs.shuffleModel()->reloaded == rhs.shuffleModel()->reloaded;
        case Item::Kind::sleepTimer:
            return *lhs.sleepTimerModel() == *rhs.sleepTimerModel();
    }
    return false;
}

SettingsItemsDataSourceFactory::SettingsItemsDataSourceFactory()
    : impact_(std::make_shared<ui::UISelectionFeedbackGenerator>()) {}

// Fractions are cut off, not rounded: 59.9 gives "00:59", 3599 gives "59:59" and 3725.9 gives
// "01:02:05". Negative, infinite and NaN times read "00:00"; the finite test comes before the cast
// because converting NaN or infinity to an integer is undefined.
std::string SettingsItemsDataSourceFactory::timerText(double remaining) {
    const auto whole = std::isfinite(remaining) ? static_cast<long long>(std::max(remaining, 0.0)) : 0;
    char text[32];
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", whole / 60, whole % 60);
    return text;
}

std::vector<SettingsItemsDataSourceFactory::SectionData> SettingsItemsDataSourceFactory::buildSections(
    const Input& input) {
    std::vector<Item> items;
    if (auto duration = durationItem(input)) items.push_back(*duration);
    bool withTimer = false;
    switch (input.playerState) {
        case PlayerState::default_: {
            const auto kind = input.item.kind.kindCase();
            // Leaving here keeps a length button that was already added, but adds neither a sound
            // button nor a timer.
            if (!offersBackgroundSound(kind)) break;
            // A melody without an image name is shown like no melody at all: disabled icon, off
            // look.
            const bool withImage = input.melody && !input.melody->imageName.empty();
            items.push_back(Item::backgroundSounds(
                button(withImage ? input.melody->imageName : "melody_disabled", withImage)));
            withTimer = kind == MeditationKind::Case::breathing;
            break;
        }
        case PlayerState::sleep:
            withTimer = true;
            break;
        case PlayerState::music:
            items.push_back(
                Item::shuffle({.model = button("icon_shuffle", input.shuffleMode == ShuffleMode::enabled),
                               .state = input.shuffleMode,
                               .reloaded = true}));
            // The look and the icon are chosen separately: any mode but none lights the button,
            // and repeatOne also swaps the icon.
            items.push_back(Item::repeat(
                {.model =
                     button(input.repeatMode == RepeatMode::repeatOne ? "icon_repeat_one" : "icon_repeat",
                            input.repeatMode != RepeatMode::none),
                 .state = input.repeatMode,
                 .reloaded = true}));
            withTimer = true;
            break;
    }
    if (withTimer) items.push_back(sleepTimerItem(input.timerState));
    // The tick comes before the empty check, so a session without buttons still gives feedback
    // when asked to.
    if (input.feedback || input.feedbackOnChange) impact_->selectionChanged();
    // No buttons means no section, rather than a section with an empty list.
    if (items.empty()) return {};
    return {SectionData{.identifier = sectionIdentifier, .items = std::move(items)}};
}

// The build, feedback included, runs on the caller's thread before this returns; just the
// completion waits for the main queue. The closure holds no pointer to the factory, so the factory
// may be gone by then.
void SettingsItemsDataSourceFactory::makeSections(Input input, Completion completion) {
    auto sections = buildSections(input);
    foundation::DispatchQueue::main()->async(
        [sections = std::move(sections), completion = std::move(completion)]() mutable {
            if (completion) completion(std::move(sections));
        });
}

}  // namespace zova
