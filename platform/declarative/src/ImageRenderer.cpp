/*
 * Renders a view to an image off screen: it hosts the content in a temporary window, measures it,
 * lays it out at that size and draws it.
 */
#include "declarative/ImageRenderer.hpp"

#include <cmath>

#include "declarative/HostingView.hpp"
#include "ui/UIWindow.hpp"

namespace declarative {

std::optional<ui::UIImage> ImageRenderer::uiImage() const {
    // A window of its own gives the content traits (scale, style) and no safe area.
    auto window = ui::UIWindow::make();
    auto traits = window->windowTraits();
    if (interfaceStyle != ui::UIUserInterfaceStyle::unspecified) traits.userInterfaceStyle = interfaceStyle;
    window->setWindowTraits(traits);
    auto host = HostingView::make(content_);
    window->addSubview(host);
    // Builds the element tree now, so that the measuring below has content to measure.
    host->updateIfNeeded();
    // A missing length becomes the expanded size, which HostingView::sizeThatFits turns back into
    // an unspecified one.
    const CGSize fitting{proposedSize.width.value_or(ui::UIView::layoutFittingExpandedSize.width),
                         proposedSize.height.value_or(ui::UIView::layoutFittingExpandedSize.height)};
    auto size = host->sizeThatFits(fitting);
    // Written as a negated comparison so that NaN is refused along with empty sizes; infinite ones
    // are caught by isfinite.
    if (!(size.width > 0 && size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height))
        return std::nullopt;
    window->setFrame({{0, 0}, size});
    host->setFrame({{0, 0}, size});
    host->setBackgroundColor(std::nullopt);
    window->setBackgroundColor(std::nullopt);
    window->layoutSubtreeIfNeeded();
    return host->renderedImage(scale);
}

}  // namespace declarative
