/*
 * Builds a tab page in two steps: body() gathers the sections and their cards from the view model,
 * then a GeometryReader closure passes them to content() with the width. content() returns a
 * spinner when there is no page, or a scroll view around the sections laid out for that width.
 * Card and section taps go back to the view model, and scrolling reaches its onScroll through
 * offsetChanged(). The closures hold copies of the view, which share one scrollOffset through its
 * shared_ptr.
 */
#include "Presentation/UserStories/8.Main/Views/PageCollectionView.hpp"

#include <cmath>

#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/8.Main/Views/PageSectionView.hpp"
#include "declarative/Animation.hpp"
#include "declarative/Color.hpp"
#include "declarative/Controls.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/GeometryReader.hpp"
#include "declarative/LinearGradient.hpp"
#include "declarative/ScrollView.hpp"
#include "declarative/Stacks.hpp"

#include <fmt/format.h>

namespace zova {

using namespace declarative;

namespace {

// The trace hangs on the gradient's own appearance, so a page without the gradient does not write
// it.
View pageGradient(std::shared_ptr<IDebugLogsService> debugLogs) {
    return LinearGradient({Color(Palette::fixed(Palette::sleepGradientTop())),
                           Color(Palette::fixed(Palette::sleepGradientBottom()))},
                          UnitPoint::top(), UnitPoint::bottom())
        .ignoresSafeArea(EdgeSet::all)
        .onAppear([debugLogs = std::move(debugLogs)] { trace(debugLogs, "Appear sleep tab"); });
}

}  // namespace

// Moving up makes the top negative, so the sign is turned: a top at -120 is stored and reported as
// 120, and a top at 30 as -30.
void PageCollectionView::offsetChanged(ui::CGFloat minY) const {
    *scrollOffset = -minY;
    // The check spares formatting a string on each scroll step when there is no log.
    if (debugLogs) trace(debugLogs, fmt::format("scrollOffset: {}", static_cast<double>(-minY)));
    if (viewModel->onScroll) viewModel->onScroll(-minY);
}

View PageCollectionView::sections(const std::vector<FilledSection>& page, ui::CGFloat width) const {
    const bool pad = KitDevice::isPad();
    const auto tab = viewModel->tabPage();
    // The cast carries the number over unchanged, so it relies on PageTab and PageKey agreeing in
    // their values.
    const auto pageKey =
        tab == PageTab::none ? std::nullopt : std::optional(static_cast<AppDomain::PageKey>(tab));
    std::vector<std::pair<AnyHashable, View>> items;
    for (const auto& [section, cards] : page) {
        const auto metrics = PageSectionMetrics::make(sectionLayout(section.layout), width, pad);
        auto model = viewModel;
        // The section's id is its identity in the list, so a section is matched by id and not by
        // its position.
        items.emplace_back(
            AnyHashable(section.id),
            View(PageSectionView{
                section, cards, metrics, cardMarks,
                [model, section](const AppDomain::Card& card, const std::shared_ptr<CardExpandInfo>& info) {
                    model->openCard(card, section, info);
                },
                [model, section] { model->openSection(section); }, pageKey}));
    }
    std::vector<View> children{ForEachIdentified(std::move(items))};
    if (viewModel->context().isHome && peopleSection) children.push_back(peopleSection());
    return VStack(HorizontalAlignment::leading, sectionSpacing, std::move(children));
}

View PageCollectionView::content(const std::optional<std::vector<FilledSection>>& page,
                                 ui::CGFloat width) const {
    const bool pad = KitDevice::isPad();
    if (!page) {
        // Half the inset centres the spinner in the area below it: with a height of 800 and an
        // inset of 100, the centre moves from 400 to 450, midway between 100 and 800.
        const auto drop = customInsetTop ? *customInsetTop / 2 : 0;
        return ProgressView()
            .controlSize(ControlSize::large)
            .tint(Color::white())
            .offset(0, drop)
            .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .maxHeight = ui::CGFloat(INFINITY)});
    }
    // The animation is keyed on these ids, so it runs when sections come, go or change order, not
    // when only the cards inside one change.
    std::vector<std::int64_t> ids;
    for (const auto& filled : *page) ids.push_back(filled.section.id);
    auto stack =
        sections(*page, width)
            .animation(Animation::defaultAnimation(), ids)
            .padding(EdgeInsets{PageCollectionViewModel::topInset(customInsetTop, viewModel->context(), pad),
                                0, pad ? padBottomPadding : phoneBottomPadding, 0})
            .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .alignment = Alignment::topLeading()});
    auto self = *this;
    // Measured on the stack inside the scroll view, since the scroll view's own frame stays put
    // while its content moves.
    stack = stack.onGeometryChange<ui::CGFloat>(
        [](const GeometryProxy& proxy) { return proxy.frame(CoordinateSpace::global).minY(); },
        [self](const ui::CGFloat& minY) { self.offsetChanged(minY); });
    return ScrollView(AxisSet::vertical, true, stack);
}

View PageCollectionView::body() const {
    // The page and its cards are read here, where the body's reads are observed, so the view
    // follows the content store; the width comes later, from the geometry.
    std::optional<std::vector<FilledSection>> filled;
    // A page whose sections are all empty still gives an engaged, empty list, so the spinner is
    // kept for a page that is absent.
    if (const auto page = viewModel->page()) {
        filled.emplace();
        for (const auto& section : page->sections) {
            auto cards = viewModel->cards(section);
            if (!cards.empty()) filled->push_back({section, std::move(cards)});
        }
    }
    auto self = *this;
    auto page = GeometryReader([self, filled = std::move(filled)](const GeometryProxy& proxy) {
        return self.content(filled, proxy.size().width);
    });
    if (!viewModel->context().isGradientOn) return page;
    return ZStack({pageGradient(debugLogs), page});
}

}  // namespace zova
