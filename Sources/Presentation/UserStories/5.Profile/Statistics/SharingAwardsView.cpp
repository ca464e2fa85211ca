/*
 * Builds the declarative view of a list of awards for sharing. The order of the list decides the
 * roles: the first model goes to headline() and the rest go through award() into a single row.
 * Both helpers depend only on the model they get and take their sizes from the constants of
 * SharingAwardsView, so the proportions can be changed there.
 */
#include "Presentation/UserStories/5.Profile/Statistics/SharingAwardsView.hpp"

#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Image.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

View headline(const AwardStatsModel& model) {
    using Award = SharingAwardsView;
    // The minimum width keeps the laurels from closing in on a narrow score such as a single
    // digit; a wider score pushes them apart.
    auto score = Text(model.score)
                     .font(TextFonts::heavy(Award::headlineScoreSize))
                     .foregroundColor(Color(KitColors::text()))
                     .multilineTextAlignment(TextAlignment::center)
                     .frame(FlexibleFrame{.minWidth = Award::headlineScoreMinWidth});
    auto laurels = HStack(VerticalAlignment::center, Award::headlineSpacing,
                          {Image("left_laurel"), std::move(score), Image("right_laurel")});
    return VStack(HorizontalAlignment::center, Award::headlineLineSpacing,
                  {std::move(laurels), Text(model.label)
                                           .font(TextFonts::regular(Award::headlineLabelSize))
                                           .foregroundColor(Color(KitColors::text()))
                                           .multilineTextAlignment(TextAlignment::center)});
}

View award(const AwardStatsModel& model) {
    using Award = SharingAwardsView;
    // Equal minimum and maximum widths fix the column at 67 whatever the text, so columns stay
    // evenly spaced and long captions wrap. The model's id serves as the view's identity, so ids
    // should differ within the row.
    return VStack(HorizontalAlignment::center, Award::textSpacing,
                  {Text(model.score)
                       .font(TextFonts::bold(Award::scoreSize))
                       .foregroundColor(Color(KitColors::text())),
                   Text(model.label)
                       .font(TextFonts::regular(Award::labelSize))
                       .foregroundColor(Color(KitColors::text()))
                       .multilineTextAlignment(TextAlignment::center)})
        .frame(FlexibleFrame{
            .minWidth = Award::awardWidth, .maxWidth = Award::awardWidth, .alignment = Alignment::top()})
        .id(AnyHashable(model.id));
}

}  // namespace

View SharingAwardsView::body() const {
    // This early return must stay ahead of models.front(), which is undefined on an empty vector.
    if (models.empty()) return EmptyView();
    std::vector<View> parts{headline(models.front())};
    // With one award the row is left out, so no section spacing is added under the headline. With
    // four awards, the headline takes the first and the row the other three.
    if (models.size() > 1) {
        std::vector<View> others;
        for (auto it = models.begin() + 1; it != models.end(); ++it) others.push_back(award(*it));
        // Top alignment keeps the scores level when captions wrap to different numbers of lines.
        parts.push_back(HStack(VerticalAlignment::top, rowSpacing, std::move(others)));
    }
    return VStack(HorizontalAlignment::center, sectionSpacing, std::move(parts));
}

}  // namespace zova
