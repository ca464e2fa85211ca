#pragma once

#include <SDL.h>

#include <memory>

#include "SDLVideoDriver.hpp"

namespace ui::sdl {

// Owning handles for SDL objects: each is destroyed with its own SDL call.
struct WindowDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using Window = std::unique_ptr<SDL_Window, WindowDeleter>;
using Renderer = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;

// The video subsystem (and the events under it) for as long as it lives; SDL counts
// initialisations, so audio or another host may hold it too.
class VideoSubsystem {
public:
    VideoSubsystem() : ok_(initVideoSubsystem()) {}
    ~VideoSubsystem() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

}  // namespace ui::sdl
