#pragma once

#include "ui/UIImage.hpp"

namespace zova {

// The images many screens share, each made on first use and kept for the life of the process.
// Asset images come from the app's images (resources/Images), symbols from the symbol set; a
// name that does not resolve is a build error and stops the program. Template images take the
// tint colour of the view that shows them; the others keep their own colours.
struct SharedImages {
    SharedImages() = delete;

    // Tab bar: the plain name for the normal state, the "filled" name for the selected one; own colours.
    static const ui::UIImage& tabItemSleep();           // "tab_item_sleep"
    static const ui::UIImage& tabItemMusic();           // "tab_item_music"
    static const ui::UIImage& tabItemProfile();         // "tab_item_profile"
    static const ui::UIImage& tabItemFilledHome();      // "tab_item_filled_home"
    static const ui::UIImage& tabItemFilledLibrary();   // "tab_item_filled_library"
    static const ui::UIImage& tabItemFilledSleep();     // "tab_item_filled_sleep"
    static const ui::UIImage& tabItemFilledMusic();     // "tab_item_filled_music"
    static const ui::UIImage& tabItemFilledProfile();   // "tab_item_filled_profile"
    static const ui::UIImage& tabItemAlcohol();         // "tab_item_alcohol"
    static const ui::UIImage& tabItemSmoking();         // "tab_item_smoking"
    static const ui::UIImage& tabItemGambling();        // "tab_item_gambling"
    static const ui::UIImage& tabItemAlcoholFilled();   // "tab_item_alcohol_filled"
    static const ui::UIImage& tabItemSmokingFilled();   // "tab_item_smoking_filled"
    static const ui::UIImage& tabItemGamblingFilled();  // "tab_item_gambling_filled"

    // Favourite buttons of the player and lists.
    static const ui::UIImage& heartFill();  // "heart.fill"
    static const ui::UIImage& heart();      // "heart"

    // Player controls and sheets, background-sound and download states; template.
    static const ui::UIImage& iconDisabled();    // "icon_disabled"
    static const ui::UIImage& iconReady();       // "icon_ready"
    static const ui::UIImage& iconSmallPlay();   // "icon_small_play"
    static const ui::UIImage& iconPlay();        // "icon_play"
    static const ui::UIImage& iconPause();       // "icon_pause"
    static const ui::UIImage& iconBack();        // "icon_back"
    static const ui::UIImage& iconForward();     // "icon_forward"
    static const ui::UIImage& iconPrevious();    // "icon_previous"
    static const ui::UIImage& iconNext();        // "icon_next"
    static const ui::UIImage& melodyDisabled();  // "melody_disabled"
    static const ui::UIImage& iconCheckmark();   // "icon_checkmark"
    static const ui::UIImage& iconSoundOn();     // "icon_sound_on"
    static const ui::UIImage& iconSoundOff();    // "icon_sound_off"
    static const ui::UIImage& iconRepeat();      // "icon_repeat"
    static const ui::UIImage& iconRepeatOne();   // "icon_repeat_one"
    static const ui::UIImage& iconTimer();       // "icon_timer"
    static const ui::UIImage& iconShuffle();     // "icon_shuffle"
    static const ui::UIImage& timer();           // "timer"

    // Rows of the profile and settings list; template.
    static const ui::UIImage& iconAccount();             // "icon_account"
    static const ui::UIImage& iconHealth();              // "icon_health"
    static const ui::UIImage& iconWorld();               // "icon_world"
    static const ui::UIImage& iconEmptyBell();           // "icon_empty_bell"
    static const ui::UIImage& iconWriteUs();             // "icon_write_us"
    static const ui::UIImage& iconShortcuts();           // "icon_shortcuts"
    static const ui::UIImage& iconInstagramSubscribe();  // "icon_instagram_subscribe"

    // Profile rows, banners and feeds; own colours.
    static const ui::UIImage& diamondIcon();  // "diamond_icon"
    static const ui::UIImage& iconDiamond();  // "icon_diamond"
    static const ui::UIImage& iconGift();     // "icon_gift"
    static const ui::UIImage& iconAward();    // "icon_award"
};

}  // namespace zova
