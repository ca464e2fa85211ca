/*
 * Builds the page of headers and rows directly in the root view it is given. Two helpers make the
 * rounded cards, and both cards and the page's content column rely on one routine that pins views
 * under one another and lets the last one set the container's height. The page then ties three
 * blocks together from the top down: the screen header, the inset column and a full-width section
 * header. The rows get fixed sample values and nothing here listens for changes.
 */
#include "SampleSheetRows.hpp"

#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"
#include "Presentation/SharedElements/Views/Headers/SectionHeader.hpp"
#include "Presentation/SharedElements/Views/Headers/SectionTitleDescriptionHeader.hpp"
#include "Presentation/SharedElements/Views/Rows/LanguageView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitlePickerView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleStepperView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleSubtitleView.hpp"
#include "Presentation/SharedElements/Views/Rows/TableTitleSwitchView.hpp"
#include "Presentation/SharedElements/Views/Rows/TextSwitchView.hpp"
#include "foundation/Calendar.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat margin = 16, gap = 12, cardRadius = 12, sectionHeaderHeight = 70;

// Stacks `views` top to bottom inside `container`, full width, each under the one before.
void chain(ui::UIView& container, const std::vector<std::shared_ptr<ui::UIView>>& views) {
    // Trails the loop by one view. It stays null for an empty list, and then the container gets no
    // bottom constraint and so no height from here.
    ui::UIView* previous = nullptr;
    for (const auto& view : views) {
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        // Each view joins the container before its constraints are activated, because they need a
        // common ancestor.
        container.addSubview(view);
        // For views A, B and C this gives A.top = container.top, B.top = A.bottom and C.top =
        // B.bottom. There is no spacing between them, so callers insert spacer views where they
        // want a gap.
        ui::NSLayoutConstraint::activate(
            {previous ? view->topAnchor().constraintEqualTo(previous->bottomAnchor())
                      : view->topAnchor().constraintEqualTo(container.topAnchor()),
             view->leadingAnchor().constraintEqualTo(container.leadingAnchor()),
             view->trailingAnchor().constraintEqualTo(container.trailingAnchor())});
        previous = view.get();
    }
    // Closes the chain: the container ends where its last view ends, so its height is the sum of
    // the heights inside it.
    if (previous) container.bottomAnchor().constraintEqualTo(previous->bottomAnchor())->setActive(true);
}

std::shared_ptr<ui::UIView> card(const std::vector<std::shared_ptr<ui::UIView>>& rows) {
    auto card = ui::UIView::make();
    card->setBackgroundColor(Palette::rowBackground());
    card->layer()->setCornerRadius(cardRadius);
    // The rows are full width and square-cornered, so without clipping the first and last would
    // cover the card's rounded corners.
    card->setClipsToBounds(true);
    chain(*card, rows);
    return card;
}

std::shared_ptr<ui::UIView> settingsRows() {
    // The first row leaves separatorOn at its default while the four after it set it. Fields
    // omitted from these designated initializers keep their defaults, and those given must follow
    // the order in which the struct declares them.
    auto reminder = TableTitleSwitchView::make();
    reminder->configure({.id = "daily",
                         .title = localized("kitSample_dailyReminder"),
                         .image = ui::UIImage::systemName("music.note"),
                         .switchOn = true});
    auto count = TableTitleStepperView::make();
    count->configure({.id = "count",
                      .title = localized("kitSample_dailyReminder"),
                      .value = 3,
                      .format = localized("kitSample_perDay"),
                      .separatorOn = true});
    // Comes after configure, so the step acts on a row that has already been given its value of 3.
    count->stepper()->step(true);
    auto time = TableTitlePickerView::make();
    const auto calendar = foundation::Calendar::current();
    time->configure({.id = "time",
                     .title = localized("kitSample_time"),
                     .time = calendar.dateBySettingHour(8, 0, 0, foundation::Date::now()),
                     .separatorOn = true});
    auto language = TableTitleSubtitleView::make();
    language->configure({.title = localized("kitSample_language"),
                         .subtitle = localized("kitSample_weekSubtitle"),
                         .description = localized("kitSample_languageEnglish"),
                         .image = ui::UIImage::systemName("book.fill"),
                         .separatorOn = true,
                         .titleStyle = TableTitleSubtitleView::TitleStyle::accent});
    auto version = TableTitleSubtitleView::make();
    version->configure({.title = localized("kitSample_supplementary"),
                        .separatorOn = true,
                        .accessoryHidden = true,
                        .titleStyle = TableTitleSubtitleView::TitleStyle::supplementary});
    return card({reminder, count, time, language, version});
}

std::shared_ptr<ui::UIView> otherRows() {
    auto sounds = TextSwitchView::make();
    sounds->configure({.title = localized("kitSample_sounds"),
                       .subtitle = localized("kitSample_soundsSubtitle"),
                       .switchOn = true});
    // A language's own name is a literal because it reads the same in any interface language; the
    // subtitle is localized, since it names that language for the reader.
    auto english = LanguageView::make();
    english->configure({.title = "English",
                        .subtitle = localized("kitSample_languageEnglish"),
                        .isSelected = true,
                        .identifier = "en"});
    auto german = LanguageView::make();
    // Leaves isSelected out, so it takes the default beside the English row that sets it.
    german->configure(
        {.title = "Deutsch", .subtitle = localized("kitSample_languageGerman"), .identifier = "de"});
    // Sits inside the card, so these 12 points show the card's background above the first row. It
    // needs only a height, as chain() supplies its width and position.
    auto spacer = ui::UIView::make();
    spacer->heightAnchor().constraintEqualToConstant(gap)->setActive(true);
    return card({spacer, sounds, english, german});
}

}  // namespace

void buildRowsAndHeadersPage(const std::shared_ptr<ui::UIView>& view) {
    // The app draws dark whatever the system setting.
    view->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    auto header = HeaderView::make();
    header->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(header);
    header->configure({.title = localized("kitSample_headerTitle"),
                       .subtitle = localized("kitSample_headerSubtitle"),
                       .spacing = 8,
                       .onCloseButtonTap = [] {}});
    auto section = SectionHeader::make();
    section->insets = {gap, 0, 0, 0};
    section->insetBetweenLabels = 4;
    section->title.send(localized("kitSample_weekTitle"));
    section->subtitle.send(localized("kitSample_weekSubtitle"));
    auto seeAll = SectionTitleDescriptionHeader::make();
    seeAll->configure(
        SectionTitleDescriptionHeader::Model{.title = localized("kitSample_sectionTitle"),
                                             .description = localized("kitSample_sectionDescription"),
                                             .showsSeeAll = true});
    // A plain container for the blocks that share the side margins; chain() gives it its height.
    auto content = ui::UIView::make();
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(content);
    auto settings = settingsRows();
    auto others = otherRows();
    auto spacer = ui::UIView::make();
    spacer->heightAnchor().constraintEqualToConstant(gap)->setActive(true);
    // The spacer keeps the two cards 12 points apart, since chain() puts views edge to edge.
    chain(*content, {section, settings, spacer, others});
    // This header stays out of the chain because it spans the whole view, while the column is
    // inset by 16 on both sides. What chain() does for its views, switching off the translation
    // and adding the subview, is therefore done by hand here.
    seeAll->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->addSubview(seeAll);
    // Activated last, when header, content and seeAll are all in the view. The header is pinned to
    // the view's own top, not the safe area, so it reaches the upper edge of the screen. The last
    // header starts 2 * 12 = 24 points below the column and has a fixed height of 70; nothing is
    // tied to the bottom, so the page may end short of the screen or run past it.
    ui::NSLayoutConstraint::activate({
        header->topAnchor().constraintEqualTo(view->topAnchor()),
        header->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        header->trailingAnchor().constraintEqualTo(view->trailingAnchor()),
        content->topAnchor().constraintEqualTo(header->bottomAnchor(), gap),
        content->leadingAnchor().constraintEqualTo(view->leadingAnchor(), margin),
        content->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -margin),
        seeAll->topAnchor().constraintEqualTo(content->bottomAnchor(), 2 * gap),
        seeAll->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        seeAll->trailingAnchor().constraintEqualTo(view->trailingAnchor()),
        seeAll->heightAnchor().constraintEqualToConstant(sectionHeaderHeight),
    });
}

}  // namespace zova
