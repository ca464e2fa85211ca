#pragma once

#include <optional>
#include <string>

#include "declarative/View.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIImage.hpp"

namespace declarative {

// An image at its own size, or (resizable) stretched over the space offered; template images
// take the foreground style. A missing asset shows nothing at zero size.
class Image : public View {
public:
    enum class TemplateRenderingMode { original, template_ };
    enum class ResizingMode { tile, stretch };

    // Image(_ name:) of the app's assets.
    explicit Image(std::string name);
    // Image(uiImage:)
    explicit Image(ui::UIImage image);
    // Image(systemName:)
    static Image system(std::string name);

    Image resizable(ui::UIEdgeInsets capInsets = {}, ResizingMode mode = ResizingMode::stretch) const;
    Image renderingMode(TemplateRenderingMode mode) const;

    struct Spec {
        std::optional<ui::UIImage> image;
        bool isSymbol = false;
        bool resizable = false;
        ui::UIEdgeInsets capInsets;
        ResizingMode resizingMode = ResizingMode::stretch;
        std::optional<TemplateRenderingMode> renderingMode;
    };

private:
    explicit Image(Spec spec);
    Spec spec_;
};

}  // namespace declarative
