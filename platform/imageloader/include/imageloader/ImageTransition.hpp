#pragma once

namespace imageloader {

// How a loaded image replaces what the view showed. Images from the memory cache appear at
// once: a fade is for images that took a while.
struct ImageTransition {
    enum class Kind { none, fade };
    Kind kind = Kind::none;
    double duration = 0;

    static ImageTransition none() { return {}; }
    static ImageTransition fade(double duration) { return {Kind::fade, duration}; }

    friend bool operator==(const ImageTransition&, const ImageTransition&) = default;
};

}  // namespace imageloader
