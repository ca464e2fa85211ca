/*
 * Shows a picture or a symbol in an image view and gives the value type that describes it. An
 * Image carries a Spec; its modifiers copy that Spec, change it and build a new Image around it.
 * When the description is applied, the element derives the image to show from the Spec and the
 * environment, remembers the result, and updates the view within the animation of the update.
 * Measuring then reads the image that the view holds, so it depends on apply having run.
 */
#include "Element.hpp"
#include "declarative/Image.hpp"
#include "declarative/ShapeStyle.hpp"
#include "ui/UIImageView.hpp"

namespace declarative {

namespace detail {
namespace {

class ImageElement;

struct ImageDescription final : BuiltinDescription<ImageDescription, ImageElement> {
    Image::Spec spec;
};

// The symbol's size follows the environment's font, or 17 points without one. With that default,
// small gives 13.6, medium 17 and large 22.1.
CGFloat symbolPointSize(const EnvironmentValues& environment) {
    const CGFloat base = environment.font ? environment.font->uiFont().pointSize() : 17;
    switch (environment.imageScale) {
        case ImageScale::small:
            return base * 0.8;
        case ImageScale::medium:
            return base;
        case ImageScale::large:
            return base * 1.3;
    }
    return base;
}

// An image view: at the image's own size, or (resizable) filling the space offered.
class ImageElement final : public Element {
public:
    ImageElement() : Element(typeid(ImageDescription)) {
        view_->isUserInteractionEnabled = false;
        view_->contentMode = ui::UIViewContentMode::center;
    }
    std::shared_ptr<ui::UIView> view() const override { return view_; }

protected:
    void apply(const std::shared_ptr<const ViewDescription>& description, UpdateContext& context) override {
        // Stored first, because shownImage reads spec_ and not the description.
        spec_ = static_cast<const ImageDescription&>(*description).spec;
        const std::optional<ui::UIImage> image = shownImage(context.environment);
        const auto& environment = context.environment;
        // A foreground style wins; without one a symbol takes the label color, and any other image
        // gets no tint of its own.
        std::optional<ui::UIColor> tint;
        if (environment.foregroundStyle)
            tint = environment.foregroundStyle->representativeColor().uiColor();
        else if (spec_.isSymbol)
            tint = ui::UIColor::label();
        applyAnimated(context.animation, [&] {
            // Setting the image only when it differs relies on shownImage returning the remembered
            // copy while nothing it is made from has changed.
            if (view_->image() != image) view_->setImage(image);
            view_->setTintColor(tint);
            view_->contentMode =
                spec_.resizable ? ui::UIViewContentMode::scaleToFill : ui::UIViewContentMode::center;
            view_->setAlpha(environment.isEnabled ? 1 : 0.5);
        });
    }

    // Without resizable the proposal is ignored. With it each axis is settled alone and the
    // proportions are not kept: a 40 by 30 image offered an infinite width and a height of 100
    // becomes 40 by 100. A missing image counts as zero by zero.
    CGSize measure(ProposedViewSize proposal) override {
        const auto natural = view_->image() ? view_->image()->size() : CGSize{0, 0};
        if (!spec_.resizable) return natural;
        auto size = proposal.replacingUnspecifiedDimensions(natural);
        if (std::isinf(size.width)) size.width = natural.width;
        if (std::isinf(size.height)) size.height = natural.height;
        return size;
    }

private:
    // What the shown image was made from: a symbol's configured copy is a new image each time it
    // is made, which the view would take for a new picture and draw again on every update.
    struct Derivation {
        Image::Spec spec;
        CGFloat symbolPointSize = 0;
        std::optional<ui::UIImage> image;

        // Compares what shownImage reads. A new Spec field that affects the derived image has to
        // be added here too, or a change to it would keep showing the old image.
        bool madeFrom(const Image::Spec& other, CGFloat pointSize) const {
            return spec.image == other.image && spec.isSymbol == other.isSymbol &&
                   spec.resizable == other.resizable && spec.capInsets == other.capInsets &&
                   spec.resizingMode == other.resizingMode && spec.renderingMode == other.renderingMode &&
                   symbolPointSize == pointSize;
        }
    };

    // The image the view shows for its description, made again only when what it is made from
    // changes.
    std::optional<ui::UIImage> shownImage(const EnvironmentValues& environment) {
        // Zero for anything but a symbol, so a change of font or image scale doesn't make an
        // ordinary image anew.
        const CGFloat pointSize = spec_.isSymbol ? symbolPointSize(environment) : 0;
        if (derived_ && derived_->madeFrom(spec_, pointSize)) return derived_->image;
        std::optional<ui::UIImage> image = spec_.image;
        // Each step works on the result of the one before. Without an image they are all skipped,
        // and the empty result is remembered like any other.
        if (image) {
            if (spec_.isSymbol) {
                ui::UIImageSymbolConfiguration configuration;
                configuration.pointSize = pointSize;
                image = image->withConfiguration(configuration);
            }
            if (spec_.renderingMode == Image::TemplateRenderingMode::template_) {
                image = image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
            } else if (spec_.renderingMode == Image::TemplateRenderingMode::original) {
                image = image->withRenderingMode(ui::UIImageRenderingMode::alwaysOriginal);
            }
            // With zero insets the image stays as it is, and the scaleToFill mode set in apply
            // does the stretching.
            if (spec_.resizable && (spec_.capInsets != ui::UIEdgeInsets{})) {
                image = image->resizableImage(spec_.capInsets, spec_.resizingMode == Image::ResizingMode::tile
                                                                   ? ui::UIImageResizingMode::tile
                                                                   : ui::UIImageResizingMode::stretch);
            }
        }
        derived_ = Derivation{spec_, pointSize, image};
        return image;
    }

    std::shared_ptr<ui::UIImageView> view_ = ui::UIImageView::make();
    Image::Spec spec_;
    // Empty until the first apply; afterwards it holds the inputs and result of the latest
    // derivation.
    std::optional<Derivation> derived_;
};

std::shared_ptr<ImageDescription> describe(const Image::Spec& spec) {
    auto description = std::make_shared<ImageDescription>();
    description->spec = spec;
    return description;
}

}  // namespace
}  // namespace detail

namespace {
Image::Spec specOf(std::optional<ui::UIImage> image, bool isSymbol) {
    Image::Spec spec;
    spec.image = std::move(image);
    spec.isSymbol = isSymbol;
    return spec;
}
}  // namespace

Image::Image(std::string name) : Image(specOf(ui::UIImage::named(name), false)) {}
Image::Image(ui::UIImage image) : Image(specOf(std::move(image), false)) {}
// The View base is initialized before spec_, so describe copies the spec before it is moved from.
Image::Image(Spec spec) : View(detail::describe(spec)), spec_(std::move(spec)) {}

Image Image::system(std::string name) { return Image(specOf(ui::UIImage::systemName(name), true)); }

// Works on a copy, so the Image it is called on stays as it was. A second call replaces the insets
// and mode of the first.
Image Image::resizable(ui::UIEdgeInsets capInsets, ResizingMode mode) const {
    auto spec = spec_;
    spec.resizable = true;
    spec.capInsets = capInsets;
    spec.resizingMode = mode;
    return Image(std::move(spec));
}

Image Image::renderingMode(TemplateRenderingMode mode) const {
    auto spec = spec_;
    spec.renderingMode = mode;
    return Image(std::move(spec));
}

}  // namespace declarative
