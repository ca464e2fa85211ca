#pragma once

#include "declarative/Color.hpp"
#include "declarative/EnvironmentValues.hpp"
#include "declarative/View.hpp"
#include "widgets/WidgetFamily.hpp"

namespace widgets {

// The family the host shows the widget at, read by the widget's views:
//   declarative::Environment<WidgetFamily>::key<WidgetFamilyKey>()
struct WidgetFamilyKey {
    using Value = WidgetFamily;
    static WidgetFamily defaultValue() { return WidgetFamily::systemSmall; }
};

// How the host draws the widget: in its own colours, or tinted and accented by the home screen.
enum class WidgetRenderingMode { fullColor, accented, vibrant };
struct WidgetRenderingModeKey {
    using Value = WidgetRenderingMode;
    static WidgetRenderingMode defaultValue() { return WidgetRenderingMode::fullColor; }
};

// What an image asks of an accented home screen.
enum class WidgetAccentedRenderingMode { accented, desaturated, accentedDesaturated, fullColor };

// Where a container background is placed: the widget's own background.
enum class ContainerBackgroundPlacement { widget };

// The widget's background, drawn behind its content over the whole widget (the host's own
// widget background shows through where it is clear).
declarative::View containerBackground(
    const declarative::View& content, const declarative::Color& color,
    ContainerBackgroundPlacement placement = ContainerBackgroundPlacement::widget);

// Marks content as part of (or, with false, kept out of) the accent group of a tinted home
// screen. The desktop host always draws in full colour, where neither mark changes anything.
enum class Accentable { yes, no };
declarative::View widgetAccentable(const declarative::View& content, Accentable accentable);
declarative::View widgetAccentedRenderingMode(const declarative::View& image,
                                              WidgetAccentedRenderingMode mode);

}  // namespace widgets
