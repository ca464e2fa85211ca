/*
 * Builds the shortcuts screen's scrolling list: a titled section with one tip per listed intent,
 * then a titled section holding the link to the shortcuts page. The intents are fetched from
 * listedIntents() whenever the body is built, and each is handed to a row that turns it into a
 * tip.
 */
#include "Presentation/Intents/ShortcutsListView.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/Intents/AppIntents.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"
#include "intents/IntentViews.hpp"
#include "ui/UIDevice.hpp"

namespace zova {

using namespace declarative;

namespace {

View sectionTitle(std::string_view key) {
    return Text(localized(key))
        .font(TextFonts::bold(ShortcutsListView::titleSize))
        .foregroundColor(Color(Palette::fixed(Palette::text())));
}

}  // namespace

// Only the phone idiom gets the narrow insets, such as 24 at the sides; every other idiom gets 80
// there.
EdgeInsets ShortcutsListView::padding() {
    const bool phone = ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone;
    return phone ? phonePadding : otherPadding;
}

View ShortcutRowView::body() const {
    // The tip needs an intent to dereference, so a row without one draws an empty view.
    if (!intent) return View();
    return intents::SiriTipView(*intent);
}

View ShortcutsListView::body() const {
    std::vector<View> examples{sectionTitle("shortcuts_examples")};
    for (auto& intent : listedIntents()) examples.push_back(View(ShortcutRowView{std::move(intent)}));
    auto manage = VStack(HorizontalAlignment::leading, rowSpacing,
                         {sectionTitle("shortcuts_manageShortcuts"),
                          intents::ShortcutsLink([] {}, intents::ShortcutsLinkStyle::darkOutline)});
    // A title counts as a row, so 16 separates it from its first tip while 40 separates the two
    // sections. The unbounded width with top-leading alignment keeps narrow content at the leading
    // edge.
    auto content = VStack(HorizontalAlignment::leading, sectionSpacing,
                          {VStack(HorizontalAlignment::leading, rowSpacing, std::move(examples)), manage})
                       .padding(padding())
                       .frame(FlexibleFrame{.maxWidth = std::numeric_limits<ui::CGFloat>::infinity(),
                                            .alignment = Alignment::topLeading()});
    return ScrollView(AxisSet::vertical, true, content)
        .background(Color(Palette::fixed(Palette::screenBackground())), EdgeSet::all);
}

}  // namespace zova
