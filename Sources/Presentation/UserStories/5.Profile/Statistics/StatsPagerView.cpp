/*
 * Lays out award cards in a horizontally snapping scroll view with a row of dots beneath. The two
 * parts meet in currentIndex: each card is identified by its index, the scroll position is bound
 * to that state, and the dots are coloured from its value. The side margins come from the screen
 * width, so a neighbouring card can show beside the current one.
 */
#include "Presentation/UserStories/5.Profile/Statistics/StatsPagerView.hpp"

#include <algorithm>

#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

// The stack's children are drawn in order, so the picture comes first and the text lies over it.
// The top padding is part of the text block and shifts it down within the centred stack.
View StatCardView::body() const {
    auto texts =
        VStack(HorizontalAlignment::center, textSpacing,
               {Text(model.score).font(TextFonts::heavy(scoreSize)).foregroundColor(Color(KitColors::text())),
                Text(model.label)
                    .font(TextFonts::regular(labelSize))
                    .foregroundColor(Color(KitColors::text()))
                    .multilineTextAlignment(TextAlignment::center)
                    .frame(FlexibleFrame{.maxWidth = labelMaxWidth})})
            .padding(EdgeSet::top, textTop);
    return ZStack({Image("icon_award"), std::move(texts)});
}

// Each side gets a quarter of the leftover width: on a 390 screen, (390 - 206) * 0.25 = 46. A
// screen narrower than the card would give a negative margin, which is clamped to 0.
ui::CGFloat StatsPagerView::contentMargin() const {
    return std::max<ui::CGFloat>(0, (screenWidth - cardWidth) * marginShare);
}

ui::UIColor StatsPagerView::dotColor(std::optional<int> current, int index) {
    // An empty optional compares unequal to every int, so with no current card each dot gets the
    // unlit colour.
    return current == index ? KitColors::tint() : KitColors::rowPressed();
}

View StatsPagerView::body() const {
    const auto count = static_cast<int>(items.size());
    const auto current = currentIndex.get();
    // The id has to be the plain int index, the same type currentIndex holds, for the scroll
    // position and the dots to refer to the same card.
    auto cards = ForEach(0, count, [this](int index) {
        return View(StatCardView{items[static_cast<std::size_t>(index)]})
            .containerRelativeFrame(AxisSet::horizontal)
            .id(AnyHashable(index));
    });
    // The animation is tied to current, so the colour change eases when the current card changes
    // and not on unrelated updates.
    auto dots =
        HStack(VerticalAlignment::center, dotSpacing,
               {ForEach(0, count,
                        [current](int index) {
                            return Circle().fill(Color(dotColor(current, index))).frame(dotSide, dotSide);
                        })})
            .animation(Animation::easeInOut(dotAnimation), current);
    return VStack(
        HorizontalAlignment::center, spacing,
        {ScrollView(AxisSet::horizontal, false, HStack(0, {cards}).scrollTargetLayout())
             .scrollIndicators(ScrollIndicatorVisibility::hidden)
             .contentMargins(EdgeSet::horizontal, contentMargin(), ContentMarginPlacement::scrollContent)
             .scrollTargetBehavior(ScrollTargetBehavior::viewAligned())
             .scrollClipDisabled()
             .scrollPosition(currentIndex.binding()),
         dots});
}

}  // namespace zova
