#pragma once

#include <string_view>

#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/View.hpp"
#include "widgets/WidgetFamily.hpp"

namespace zova::widget {

// How the affirmation is laid out in one family: its font, the room kept free above the mascot
// at the bottom, and which mascot picture stands there.
struct FamilyStyle {
    enum class TextStyle { headline, title3, title2 };
    TextStyle textStyle = TextStyle::title2;
    double bottomInset = 0;
    std::string_view mascotImage;

    declarative::Font font() const;
    friend bool operator==(const FamilyStyle&, const FamilyStyle&) = default;
};

// Families without a style of their own (a future one) take the large family's.
FamilyStyle familyStyle(widgets::WidgetFamily family);

// The widget's colours by role and appearance.
struct AffirmationPalette {
    // The widget's own background: clear in light (the host's shows), a half-transparent deep
    // night blue in dark.
    static declarative::Color containerBackground(declarative::ColorScheme scheme);
    static declarative::Color text(declarative::ColorScheme scheme);
};

// The shared layout numbers.
struct AffirmationMetrics {
    static constexpr double textInset = 4;
    static constexpr double minimumTextScale = 0.1;
    // The mascot's lower part reaches below the widget's edge and is cut off there.
    static constexpr double mascotBottomInset = -20;
};

}  // namespace zova::widget
