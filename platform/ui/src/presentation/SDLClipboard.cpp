/*
 * Reads and writes clipboard text through SDL; without a usable video driver, reads give no value
 * and writes do nothing.
 */
#include "SDLClipboard.hpp"

#include <SDL.h>

#include <cstring>
#include <memory>

namespace ui {

bool SDLClipboard::isAvailable() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

std::optional<std::string> SDLClipboard::text() const {
    if (!isAvailable() || !SDL_HasClipboardText()) return std::nullopt;
    // SDL allocates this copy, so it must be released with SDL_free; the unique_ptr does so on
    // either return.
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (!text) return std::nullopt;
    return std::string(text.get());
}

void SDLClipboard::setText(const std::string& text) {
    if (isAvailable()) SDL_SetClipboardText(text.c_str());
}

}  // namespace ui
