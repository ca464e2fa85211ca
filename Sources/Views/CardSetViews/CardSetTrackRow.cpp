// One row of the set's programme: the number badge, the title with its length, the heart.
#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Core/Theme/ThemeManager.hpp"
#include "Presentation/SharedElements/Tips/PopoverTip.hpp"
#include "Views/CardSetViews/CardSetContentView.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/Image.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr Theme theme = Theme::dark;
constexpr double secondaryOpacity = 0.5;

// colorsOf fills these by position, so the order of the fields matters: swapping two would still
// compile and paint the wrong part.
struct RowColors {
    Color title, secondary, badge;
};

// Works out the row's state once, so that title, length line and number badge agree on it.
// Availability is asked by the zero-based `index`, the listened state by the item itself.
RowColors colorsOf(const CardSetContentViewModel& model, const SetItem& item, std::size_t index) {
    const auto& card = model.card();
    // Only an ordered set can block a row. With `ordered` false a row is not blocked even when
    // `comingSoon` is true; with it true, either an unavailable index or `comingSoon` is enough.
    const bool blocked = card.ordered && (!model.isAvailable(index) || card.comingSoon);
    const Color text(ThemeManager::listTextColor(theme));
    const Color dimmed(ThemeManager::meditationListColor(theme));
    // Blocked wins over listened: a blocked row has no badge fill even if its item was listened
    // to.
    const Color badge =
        blocked ? Color::clear()
                : (model.isListened(item) ? dimmed : Color(ThemeManager::imageBackgroundColor(theme)));
    return {blocked ? dimmed : text, blocked ? dimmed : text.opacity(secondaryOpacity), badge};
}

// Font and colour are set on the stack, so the symbol and the text take them together. Every item
// case other than an article gets the play symbol and the meditation text.
View durationLine(const SetItem& item, const Color& color) {
    const bool article = item.itemCase() == SetItem::Case::courseArticle;
    const auto minutes = item.duration();
    return HStack(VerticalAlignment::center, 6,
                  {Image::system(article ? "book.fill" : "play.fill"),
                   Text(localized(article ? "base_readingLength" : "base_meditationLength", minutes))})
        .font(TextFonts::rounded(CardSetContentView::smallSize))
        .foregroundColor(color);
}

}  // namespace

View CardSetContentView::trackRow(const SetItem& item, std::size_t index) const {
    // The closures below capture this pointer and not `this`, because the view is a plain value
    // that may be gone when a tap arrives.
    auto model = viewModel;
    const auto colors = colorsOf(*model, item, index);
    std::vector<View> leading{
        Text(item.title())
            .font(TextFonts::regular(bodySize))
            .foregroundColor(colors.title)
            .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .alignment = Alignment::leading()})};
    // An item with a duration of 0 shows its title alone.
    if (item.duration() >= 1) leading.push_back(durationLine(item, colors.secondary));
    std::vector<View> trailing{VStack(HorizontalAlignment::leading, 8, std::move(leading))};
    if (!model->card().comingSoon) {
        const bool favourite = model->isFavorite(item);
        trailing.push_back(
            Button([model, item] { model->toggleFavorite(item); },
                   Image::system(favourite ? "heart.fill" : "heart")
                       .font(TextFonts::regular(heartSize))
                       .foregroundColor(favourite ? Color(ThemeManager::favoriteTintColor(theme))
                                                  : Color(ThemeManager::meditationListColor(theme)))
                       .frame(heartSide, heartSide)));
    }
    // Numbers count from 1, so index 0 shows 1. The rectangular content shape lets the gaps
    // between the parts take the tap too. Taps on blocked rows also go to the model, as the row
    // does no check of its own.
    auto label = HStack(VerticalAlignment::center, rowSpacing,
                        {Text(std::to_string(index + 1))
                             .font(TextFonts::regular(bodySize))
                             .foregroundColor(colors.title)
                             .frame(numberBadgeSide, numberBadgeSide)
                             .background(colors.badge, Circle()),
                         HStack(VerticalAlignment::center, 8, std::move(trailing))})
                     .padding(EdgeInsets{rowVerticalInset, 0, rowVerticalInset, 0})
                     .contentShape(Rectangle())
                     .onTapGesture([model, item, index] { model->play(item, index, true); });
    // Stays empty unless the model names this row, so every row is wrapped by the popover but only
    // that one hands it a tip.
    std::optional<ListPopupTip> tip;
    if (model->isShowingTip(index))
        tip = ListPopupTip{localized("alerts_contentNotAvailableBought_title"), static_cast<int>(index)};
    return popoverTip(label, std::move(tip), TipArrowEdge::bottom, nullptr, model->debugLogs());
}

}  // namespace zova
