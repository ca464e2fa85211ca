/*
 * Assembles the profile list from the view model's sections and the account store's statistics.
 * body() puts the header and calendar card first, then the grouped sections that have something to
 * show, and the footer links last. showsInGroup() is the shared rule that decides both which rows
 * a group draws and whether the group appears. The view model must be set, while the account store
 * and the presenter are checked for null before use. Tap closures carry their own copies of the
 * presenter and the item, so they do not refer back to this view value.
 */
#include "Presentation/UserStories/5.Profile/Views/ProfileListView.hpp"

#include <algorithm>

#include "Core/Theme/Palette.hpp"
#include "Core/Theme/TextFonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/5.Profile/Statistics/StatsPagerView.hpp"
#include "Presentation/UserStories/5.Profile/Views/ProfileRows.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/List.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;
using ItemKind = ProfileFeedItem::Kind;

namespace {

constexpr ui::CGFloat kTitleSize = 25;
constexpr ui::CGFloat kLineSize = 15;
constexpr ui::CGFloat kHeaderSpacing = 40;
constexpr ui::CGFloat kPadHeaderTop = 48;
constexpr ui::CGFloat kPhoneHeaderTop = 20;
constexpr ui::CGFloat kNewBarHeight = 54;
constexpr ui::CGFloat kBarHeight = 44;

// The calendar card, the statistics and the about link are drawn outside the grouped rows.
bool showsInGroup(ItemKind kind) {
    // This is an exclusion list, so a newly added kind counts as grouped by default and then also
    // needs a case in itemRow() to draw anything.
    return kind != ItemKind::calendar && kind != ItemKind::about && kind != ItemKind::stats;
}

}  // namespace

ui::CGFloat ProfileListView::headerTopPadding() const {
    if (metrics.isPad) return kPadHeaderTop;
    // The result is negative on a phone: 20 - 54 = -34 with the new bar metrics and 20 - 44 = -24
    // otherwise, which pulls the header up into the bar's space.
    return kPhoneHeaderTop - (metrics.newBarMetrics ? kNewBarHeight : kBarHeight);
}

View ProfileListView::statsHeader(const ProfileSectionData& stats) const {
    // The line falls back in steps: the store's joined subtitle, then the section's description,
    // then an empty text. A missing store goes straight to the second step.
    const auto joined = accountStore ? accountStore->joinedSubtitle() : std::nullopt;
    const auto line = joined ? *joined : stats.description.value_or("");
    auto texts =
        VStack(HorizontalAlignment::leading, 8,
               {Text(stats.title.value_or(""))
                    .font(TextFonts::bold(kTitleSize))
                    .foregroundColor(Color(Palette::text())),
                Text(line).font(TextFonts::regular(kLineSize)).foregroundColor(Color(Palette::text()))})
            .frame(FlexibleFrame{.maxWidth = ui::CGFloat(INFINITY), .alignment = Alignment::leading()});
    auto awards = accountStore ? accountStore->awardStats() : std::vector<AwardStatsModel>{};
    // Without a store the pager gets an empty list and shows no cards or dots. Clearing the text
    // case stops the list style from changing the capitals of a section header.
    return VStack(HorizontalAlignment::center, kHeaderSpacing,
                  {texts, StatsPagerView{std::move(awards), metrics.screenWidth}})
        .textCase(std::nullopt)
        .padding(EdgeInsets{headerTopPadding(), 8, kHeaderSpacing, 8});
}

// The calendar row and the statistics header are independent: either can be absent. Without a
// calendar the section has no rows but can still carry the header, and without statistics it is
// built with no header at all.
View ProfileListView::firstSection() const {
    std::vector<View> rows;
    if (auto calendar = viewModel->calendarItem()) {
        auto presenter = viewModel->presenter;
        // The calendar model is wrapped back into a feed item because the presenter's didSelect()
        // is given items, not bare row models.
        auto item = ProfileFeedItem::row(ItemKind::calendar, *calendar);
        rows.push_back(View(ProfileChevronRow{*calendar, TextFonts::bold(kLineSize), Palette::text(),
                                              [presenter, item] {
                                                  if (presenter) presenter->didSelect(item);
                                              }})
                           .listRowBackground(Color(Palette::rowBackground())));
    }
    const auto stats = viewModel->statsSection();
    if (!stats) return Section(std::move(rows));
    return Section(statsHeader(*stats), std::move(rows));
}

// The kind decides which payload is read, and the pointer is dereferenced without a check. An
// appleHealth item must therefore hold a ProfileSwitchModel, and the kinds drawn as chevron rows
// must hold a ProfileRowModel.
View ProfileListView::itemRow(const ProfileFeedItem& item) const {
    switch (item.kind) {
        case ItemKind::account:
        case ItemKind::reminders:
        case ItemKind::siriShortcuts:
        case ItemKind::language:
        case ItemKind::shareGuestPass:
        case ItemKind::writeUs: {
            auto presenter = viewModel->presenter;
            return ProfileChevronRow{*item.rowModel(), TextFonts::regular(kLineSize), Palette::muted(),
                                     [presenter, item] {
                                         if (presenter) presenter->didSelect(item);
                                     }};
        }
        case ItemKind::appleHealth: {
            const auto& model = *item.switchModel();
            // The model's switchOn only seeds the toggle's state; later flips are written to that
            // state, not to the model.
            return View(ProfileToggleRow{model, State<bool>(model.switchOn)});
        }
        // These kinds are drawn by firstSection() and footerSection(), and listSection() skips
        // them before it gets here.
        case ItemKind::stats:
        case ItemKind::calendar:
        case ItemKind::about:
            return EmptyView();
    }
    // Every enumerator returns above, so this only covers a value outside the enum.
    return EmptyView();
}

View ProfileListView::listSection(const ProfileSectionData& section) const {
    // The separator's opacity, lower with the new bar metrics.
    const double separator = metrics.newBarMetrics ? 0.05 : 0.12;
    std::vector<View> rows;
    for (const auto& item : section.items) {
        if (!showsInGroup(item.kind)) continue;
        // The row's identity is the kind's name alone, so it survives a change of title or
        // description, but two items of one kind in the same section would share an id.
        rows.push_back(itemRow(item)
                           .listRowBackground(Color(Palette::rowBackground()))
                           .listRowSeparatorTint(
                               Color(Palette::fixed(Palette::listSeparator()).withAlphaComponent(separator)),
                               {VerticalEdge::top, VerticalEdge::bottom})
                           .id(AnyHashable(item.identifier())));
    }
    return Section(std::move(rows));
}

View ProfileListView::footerSection() const {
    std::vector<View> links;
    auto presenter = viewModel->presenter;
    for (const auto& model : viewModel->footerItems()) {
        auto item = ProfileFeedItem::row(ItemKind::about, model);
        links.push_back(ProfileFooterLink{model, [presenter, item] {
                                              if (presenter) presenter->didSelect(item);
                                          }});
    }
    // All links share one list row, with the screen's background colour so that no card shows
    // behind them. The row's insets are zero because each link adds its own leading padding.
    return Section({View(VStack(HorizontalAlignment::leading, 8, std::move(links)))
                        .listRowBackground(Color(Palette::screenBackground()))
                        .listRowInsets(EdgeInsets{})});
}

View ProfileListView::body() const {
    std::vector<View> sections{firstSection()};
    // A section whose rows all show elsewhere (the calendar card) leaves no empty group behind.
    for (const auto& section : viewModel->listSections())
        if (std::ranges::any_of(section.items,
                                [](const ProfileFeedItem& item) { return showsInGroup(item.kind); }))
            sections.push_back(listSection(section));
    sections.push_back(footerSection());
    // The closure holds its own shared pointer, which keeps the store alive for as long as the
    // list keeps the handler.
    auto store = accountStore;
    // The negative top margin, -54 or -44, applies to the scroll indicators only and matches the
    // bar height used in headerTopPadding(). The bottom margin applies to the content and leaves
    // room after the last row.
    return List(std::move(sections))
        .preferredColorScheme(ColorScheme::dark)
        .listStyle(ListStyle::insetGrouped)
        .scrollContentBackground(Visibility::hidden)
        .background(Color(Palette::screenBackground()), EdgeSet::all)
        .contentMargins(EdgeSet::top, metrics.newBarMetrics ? -kNewBarHeight : -kBarHeight,
                        ContentMarginPlacement::scrollIndicators)
        .contentMargins(EdgeSet::bottom, metrics.isPad ? 52 : 40, ContentMarginPlacement::scrollContent)
        .onAppear([store] {
            if (store) store->recalculatePassedDays();
        });
}

}  // namespace zova
