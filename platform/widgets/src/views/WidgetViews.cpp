/*
 * Widget modifiers reduced to plain views: the container background ignores its placement and just
 * colors behind the content, and the two accent modifiers return their view unchanged.
 */
#include "widgets/WidgetViews.hpp"

namespace widgets {

declarative::View containerBackground(const declarative::View& content, const declarative::Color& color,
                                      ContainerBackgroundPlacement) {
    return content.background(color);
}

declarative::View widgetAccentable(const declarative::View& content, Accentable) { return content; }

declarative::View widgetAccentedRenderingMode(const declarative::View& image, WidgetAccentedRenderingMode) {
    return image;
}

}  // namespace widgets
