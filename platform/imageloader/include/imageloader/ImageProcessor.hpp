#pragma once

#include <optional>
#include <string>

#include "ui/UIImage.hpp"

namespace imageloader {

// Turns a decoded image into the one shown. Runs off the main thread. The identifier is part
// of the memory-cache key, so two processors that give different images must differ in it.
class ImageProcessor {
public:
    virtual ~ImageProcessor() = default;
    virtual std::string identifier() const = 0;
    virtual std::optional<ui::UIImage> process(const ui::UIImage& image) const = 0;
};

}  // namespace imageloader
