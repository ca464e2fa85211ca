#pragma once

#include <optional>
#include <string_view>

namespace widgets {

// The sizes a widget can be shown at.
enum class WidgetFamily {
    systemSmall,
    systemMedium,
    systemLarge,
    systemExtraLarge,
    accessoryCircular,
    accessoryRectangular,
    accessoryInline,
};

// The size of a family's widget in points on the simulated phone (390 points wide).
struct WidgetDisplaySize {
    double width = 0;
    double height = 0;
    friend bool operator==(const WidgetDisplaySize&, const WidgetDisplaySize&) = default;
};
WidgetDisplaySize displaySize(WidgetFamily family);

// "systemSmall" … ; and back, exactly.
std::string_view name(WidgetFamily family);
std::optional<WidgetFamily> widgetFamilyNamed(std::string_view text);

}  // namespace widgets
