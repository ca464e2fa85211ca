/*
 * Builds the widget's picture: centred text above a mascot that stands at the bottom edge.
 * AffirmationView adds the container background around AffirmationTextView, which takes its font,
 * inset and mascot from the family's style and its text colour from the scheme.
 */
#include "Widget/AffirmationView.hpp"

#include "Widget/AffirmationStyle.hpp"
#include "declarative/Image.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova::widget {
namespace {

using declarative::EdgeSet;
using declarative::FlexibleFrame;
using declarative::infinity;

FlexibleFrame fillingFrame() { return FlexibleFrame{.maxWidth = infinity, .maxHeight = infinity}; }

}  // namespace

declarative::View AffirmationTextView::body() const {
    const auto style = familyStyle(*widgetFamily);
    const auto text = declarative::Text(entry.text)
                          .font(style.font())
                          .foregroundColor(AffirmationPalette::text(*colorScheme))
                          .multilineTextAlignment(declarative::TextAlignment::center)
                          .padding(AffirmationMetrics::textInset)
                          .minimumScaleFactor(AffirmationMetrics::minimumTextScale);
    // The padding comes before the filling frame, so the text is centred in the room left above
    // the mascot. In the small family that keeps 36 free at the bottom.
    const auto stack = declarative::VStack({widgets::widgetAccentable(text, widgets::Accentable::no)})
                           .padding(EdgeSet::bottom, style.bottomInset)
                           .ignoresSafeArea(EdgeSet::all)
                           .frame(fillingFrame());
    // Full colour keeps the picture's own colours when the system draws the widget in its accented
    // mode.
    const auto mascot = widgets::widgetAccentedRenderingMode(
        declarative::Image(std::string(style.mascotImage)), widgets::WidgetAccentedRenderingMode::fullColor);
    // As a background the mascot takes no part in sizing the text. The negative padding, -20,
    // moves it down past the edge.
    return stack.background(widgets::widgetAccentable(mascot, widgets::Accentable::no)
                                .padding(EdgeSet::bottom, AffirmationMetrics::mascotBottomInset),
                            declarative::Alignment::bottom());
}

declarative::View AffirmationView::body() const {
    return widgets::containerBackground(declarative::View(AffirmationTextView{entry}).frame(fillingFrame()),
                                        AffirmationPalette::containerBackground(*colorScheme));
}

}  // namespace zova::widget
