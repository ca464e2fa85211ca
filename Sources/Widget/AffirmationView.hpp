#pragma once

#include "Widget/AffirmationEntry.hpp"
#include "declarative/EnvironmentValues.hpp"
#include "declarative/View.hpp"
#include "widgets/WidgetViews.hpp"

namespace zova::widget {

// The affirmation, centred over the family's mascot at the bottom edge.
struct AffirmationTextView {
    AffirmationEntry entry;
    declarative::Environment<declarative::ColorScheme> colorScheme{
        &declarative::EnvironmentValues::colorScheme};
    declarative::Environment<widgets::WidgetFamily> widgetFamily =
        declarative::Environment<widgets::WidgetFamily>::key<widgets::WidgetFamilyKey>();

    declarative::View body() const;
};

// The widget's content: the text view over the whole widget, on the widget's background.
struct AffirmationView {
    AffirmationEntry entry;
    declarative::Environment<widgets::WidgetFamily> widgetFamily =
        declarative::Environment<widgets::WidgetFamily>::key<widgets::WidgetFamilyKey>();
    declarative::Environment<declarative::ColorScheme> colorScheme{
        &declarative::EnvironmentValues::colorScheme};

    declarative::View body() const;
};

}  // namespace zova::widget
