#pragma once

#include <optional>

#include "declarative/View.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIUserInterfaceStyle.hpp"

namespace declarative {

// Draws a view into an image at its ideal size (or at the proposed size), off screen.
class ImageRenderer {
public:
    explicit ImageRenderer(View content) : content_(std::move(content)) {}

    // Pixels per point (the screen's by default).
    CGFloat scale = 0;
    ProposedViewSize proposedSize;
    ui::UIUserInterfaceStyle interfaceStyle = ui::UIUserInterfaceStyle::unspecified;

    // Nothing when the view has no size.
    std::optional<ui::UIImage> uiImage() const;

private:
    View content_;
};

}  // namespace declarative
