/*
 * Describes one right-hand bar button as a plain comparable value. The builders keep `visibility`
 * and `favourite` in step, so download and share leave the favourite state hidden.
 */
#pragma once

namespace zova {

// The bar buttons the player screen shows on the right, in order: download, share, favourite.
struct PlayerBarButtonState {
    enum class Kind { download, share, favourite };
    enum class Visibility { visible, hidden };
    enum class Favourite { favourite, notFavourite, hidden };

    Kind kind = Kind::share;
    Visibility visibility = Visibility::hidden;
    Favourite favourite = Favourite::hidden;

    static PlayerBarButtonState download(Visibility state) {
        return {Kind::download, state, Favourite::hidden};
    }
    static PlayerBarButtonState share(Visibility state) { return {Kind::share, state, Favourite::hidden}; }
    // Visibility follows from the favourite state: `notFavourite` still shows the button, and just
    // `hidden` takes it off the bar.
    static PlayerBarButtonState favouriteButton(Favourite state) {
        return {Kind::favourite, state == Favourite::hidden ? Visibility::hidden : Visibility::visible,
                state};
    }
    bool isShown() const { return visibility == Visibility::visible; }

    friend bool operator==(const PlayerBarButtonState&, const PlayerBarButtonState&) = default;
};

}  // namespace zova
