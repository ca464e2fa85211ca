/*
 * Hands out shared images, each through its own getter that loads the image on the first call and
 * returns a reference to the same object from then on. Two helpers do the loading: one for the
 * app's named assets, with a choice of template rendering, and one for system symbols. Nothing is
 * loaded ahead, so a wrong name stops the program when its getter is first called, not at launch.
 * The name strings are plain literals that the compiler cannot check against the resources.
 */
#include "Core/Drawing/SharedImages.hpp"

#include <string>

#include "foundation/FatalError.hpp"

namespace zova {
namespace {

// With `asTemplate` the image's colours are ignored when it is shown and only its shape counts;
// without it the image is returned with the rendering mode it was loaded with.
ui::UIImage asset(const char* name, bool asTemplate) {
    auto image = ui::UIImage::named(name);
    // The next line dereferences the optional, so it depends on this call not returning. The
    // message carries the name to look for.
    if (!image) foundation::fatalError(std::string("missing image asset ") + name);
    return asTemplate ? image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate) : *image;
}

// Looks in the system symbol set instead of the app's assets, so an asset name does not belong
// here. The rendering mode is left as loaded.
ui::UIImage symbol(const char* name) {
    auto image = ui::UIImage::systemName(name);
    if (!image) foundation::fatalError(std::string("missing symbol ") + name);
    return *image;
}

}  // namespace

// The pattern of all getters here: a function-local static is initialised once, even if several
// threads make the first call together, and later calls skip the load. The returned reference
// stays valid after the call, so callers need not copy the image.
const ui::UIImage& SharedImages::tabItemSleep() {
    static const ui::UIImage image = asset("tab_item_sleep", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemMusic() {
    static const ui::UIImage image = asset("tab_item_music", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemProfile() {
    static const ui::UIImage image = asset("tab_item_profile", false);
    return image;
}

// The filled home and library images have no plain counterpart among these getters, unlike sleep,
// music and profile.
const ui::UIImage& SharedImages::tabItemFilledHome() {
    static const ui::UIImage image = asset("tab_item_filled_home", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemFilledLibrary() {
    static const ui::UIImage image = asset("tab_item_filled_library", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemFilledSleep() {
    static const ui::UIImage image = asset("tab_item_filled_sleep", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemFilledMusic() {
    static const ui::UIImage image = asset("tab_item_filled_music", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemFilledProfile() {
    static const ui::UIImage image = asset("tab_item_filled_profile", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemAlcohol() {
    static const ui::UIImage image = asset("tab_item_alcohol", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemSmoking() {
    static const ui::UIImage image = asset("tab_item_smoking", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemGambling() {
    static const ui::UIImage image = asset("tab_item_gambling", false);
    return image;
}

// In this and the next two names "filled" comes last, whereas the earlier tab images have it in
// the middle ("tab_item_filled_sleep"). The string has to follow the resource, so a name built by
// the other pattern would not match.
const ui::UIImage& SharedImages::tabItemAlcoholFilled() {
    static const ui::UIImage image = asset("tab_item_alcohol_filled", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemSmokingFilled() {
    static const ui::UIImage image = asset("tab_item_smoking_filled", false);
    return image;
}

const ui::UIImage& SharedImages::tabItemGamblingFilled() {
    static const ui::UIImage image = asset("tab_item_gambling_filled", false);
    return image;
}

// The dot is part of the symbol's name. Filled and outlined hearts are two separate symbols, not
// one image in two states.
const ui::UIImage& SharedImages::heartFill() {
    static const ui::UIImage image = symbol("heart.fill");
    return image;
}

const ui::UIImage& SharedImages::heart() {
    static const ui::UIImage image = symbol("heart");
    return image;
}

// From here to iconInstagramSubscribe the flag is true: these images take their colour from the
// view that shows them. With false they would appear in the colours stored in the asset.
const ui::UIImage& SharedImages::iconDisabled() {
    static const ui::UIImage image = asset("icon_disabled", true);
    return image;
}

const ui::UIImage& SharedImages::iconReady() {
    static const ui::UIImage image = asset("icon_ready", true);
    return image;
}

const ui::UIImage& SharedImages::iconSmallPlay() {
    static const ui::UIImage image = asset("icon_small_play", true);
    return image;
}

const ui::UIImage& SharedImages::iconPlay() {
    static const ui::UIImage image = asset("icon_play", true);
    return image;
}

const ui::UIImage& SharedImages::iconPause() {
    static const ui::UIImage image = asset("icon_pause", true);
    return image;
}

const ui::UIImage& SharedImages::iconBack() {
    static const ui::UIImage image = asset("icon_back", true);
    return image;
}

const ui::UIImage& SharedImages::iconForward() {
    static const ui::UIImage image = asset("icon_forward", true);
    return image;
}

const ui::UIImage& SharedImages::iconPrevious() {
    static const ui::UIImage image = asset("icon_previous", true);
    return image;
}

const ui::UIImage& SharedImages::iconNext() {
    static const ui::UIImage image = asset("icon_next", true);
    return image;
}

// The asset name has no "icon_" prefix, though the image is a template like its neighbours.
const ui::UIImage& SharedImages::melodyDisabled() {
    static const ui::UIImage image = asset("melody_disabled", true);
    return image;
}

const ui::UIImage& SharedImages::iconCheckmark() {
    static const ui::UIImage image = asset("icon_checkmark", true);
    return image;
}

const ui::UIImage& SharedImages::iconSoundOn() {
    static const ui::UIImage image = asset("icon_sound_on", true);
    return image;
}

const ui::UIImage& SharedImages::iconSoundOff() {
    static const ui::UIImage image = asset("icon_sound_off", true);
    return image;
}

const ui::UIImage& SharedImages::iconRepeat() {
    static const ui::UIImage image = asset("icon_repeat", true);
    return image;
}

// A separate asset from "icon_repeat", loaded and kept independently of it.
const ui::UIImage& SharedImages::iconRepeatOne() {
    static const ui::UIImage image = asset("icon_repeat_one", true);
    return image;
}

const ui::UIImage& SharedImages::iconTimer() {
    static const ui::UIImage image = asset("icon_timer", true);
    return image;
}

const ui::UIImage& SharedImages::iconShuffle() {
    static const ui::UIImage image = asset("icon_shuffle", true);
    return image;
}

// Not the same image as iconTimer: this one loads "timer", that one "icon_timer". Each has its own
// static.
const ui::UIImage& SharedImages::timer() {
    static const ui::UIImage image = asset("timer", true);
    return image;
}

const ui::UIImage& SharedImages::iconAccount() {
    static const ui::UIImage image = asset("icon_account", true);
    return image;
}

const ui::UIImage& SharedImages::iconHealth() {
    static const ui::UIImage image = asset("icon_health", true);
    return image;
}

const ui::UIImage& SharedImages::iconWorld() {
    static const ui::UIImage image = asset("icon_world", true);
    return image;
}

const ui::UIImage& SharedImages::iconEmptyBell() {
    static const ui::UIImage image = asset("icon_empty_bell", true);
    return image;
}

const ui::UIImage& SharedImages::iconWriteUs() {
    static const ui::UIImage image = asset("icon_write_us", true);
    return image;
}

const ui::UIImage& SharedImages::iconShortcuts() {
    static const ui::UIImage image = asset("icon_shortcuts", true);
    return image;
}

const ui::UIImage& SharedImages::iconInstagramSubscribe() {
    static const ui::UIImage image = asset("icon_instagram_subscribe", true);
    return image;
}

// From here on the images keep their own colours again. "diamond_icon" and "icon_diamond" are two
// different assets; since both names resolve, mixing them up raises no error and just shows the
// other picture.
const ui::UIImage& SharedImages::diamondIcon() {
    static const ui::UIImage image = asset("diamond_icon", false);
    return image;
}

const ui::UIImage& SharedImages::iconDiamond() {
    static const ui::UIImage image = asset("icon_diamond", false);
    return image;
}

const ui::UIImage& SharedImages::iconGift() {
    static const ui::UIImage image = asset("icon_gift", false);
    return image;
}

// A further image needs a declaration in the struct and a getter like this one, with its own
// static and the flag that fits its use.
const ui::UIImage& SharedImages::iconAward() {
    static const ui::UIImage image = asset("icon_award", false);
    return image;
}

}  // namespace zova
