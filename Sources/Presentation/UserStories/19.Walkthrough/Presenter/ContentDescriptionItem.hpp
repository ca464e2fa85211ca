#pragma once

#include <optional>
#include <string>

#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// One illustrated page of a description or walkthrough: a picture, a title and a subtitle.
struct ContentDescriptionItem {
    std::optional<ui::UIImage> image;
    std::optional<ui::UIImage> topImage;
    ui::UIColor color = ui::UIColor::clear();
    std::string title;
    std::string subtitle;
    bool alternativeFont = false;
    friend bool operator==(const ContentDescriptionItem&, const ContentDescriptionItem&) = default;
};

}  // namespace zova
