// The calendar screen's list: its sections and rows, the empty and loading states, and where
// it scrolls.
#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/AppShell/Toast/ZovaAlertViewController.hpp"
#include "Presentation/SharedElements/ProgressOverlay/ProgressOverlay.hpp"
#include "Presentation/UserStories/22.Calendar/Controller/CalendarViewController.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "Presentation/UserStories/22.Calendar/Views/FramedContainerCell.hpp"
#include "ui/UIImage.hpp"

namespace zova {

namespace {

using Kind = CalendarDataSourceFactory::SectionData::Kind;
using CalendarCell = FramedContainerCell<CalendarView>;
using HistoryCell = FramedContainerCell<HistoryDateView>;
constexpr ui::CGFloat kScrollGap = 24;
constexpr ui::CGFloat kPhoneEmptySide = 24;
constexpr ui::CGFloat kPadEmptySide = 80;
constexpr double kLoaderFadeIn = 0.3;
constexpr double kLoaderFadeOut = 0.25;
constexpr double kRevealDuration = 0.5;
constexpr double kExpandDuration = 0.3;
constexpr ui::CGFloat kLoaderSide = 50;

}  // namespace

// An index outside the presenter's sections gives no kind. The list callbacks turn that into zero
// rows, an "Empty" cell or a zero size, so a stale index from the list doesn't read past the data.
std::optional<Kind> CalendarViewController::kindOf(std::ptrdiff_t section) const {
    const auto& sections = dependencies_.presenter->calendarDataSource();
    if (section < 0 || static_cast<std::size_t>(section) >= sections.size()) return std::nullopt;
    return sections[static_cast<std::size_t>(section)].kind;
}

std::ptrdiff_t CalendarViewController::numberOfSections(ui::UICollectionView&) {
    return static_cast<std::ptrdiff_t>(dependencies_.presenter->calendarDataSource().size());
}

std::ptrdiff_t CalendarViewController::numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t section) {
    // The calendar section has one row whatever it holds, and the days are drawn inside that row;
    // the history section has one row per entry.
    const auto kind = kindOf(section);
    if (!kind) return 0;
    return *kind == Kind::calendar
               ? 1
               : static_cast<std::ptrdiff_t>(dependencies_.presenter->historyItems().size());
}

CalendarView::ConfigurationModel CalendarViewController::calendarModel(
    const CalendarDataSourceFactory::SectionData& section) const {
    const auto& presenter = dependencies_.presenter;
    // Without a range source the calendar covers today alone.
    const auto range = dependencies_.range ? dependencies_.range()
                                           : std::pair{presenter->todayDate(), presenter->todayDate()};
    // The offset comes from the presenter and not from the old view, so a calendar cell that is
    // configured again gets the remembered position even if it is a different cell object.
    return {
        .fromDate = range.first,
        .toDate = range.second,
        .anchorDate = presenter->todayDate(),
        .calendar = presenter->calendar(),
        .calendarDataSource = section.items,
        .delegate = std::static_pointer_cast<CalendarViewDelegate>(presenter),
        .offset = presenter->lastFocusedCalendarContentOffset,
        .personalGoal = dependencies_.personalGoal ? dependencies_.personalGoal() : std::nullopt,
    };
}

std::shared_ptr<ui::UICollectionViewCell> CalendarViewController::cellForItemAt(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath) {
    const auto kind = kindOf(indexPath.section);
    const auto& history = dependencies_.presenter->historyItems();
    // An empty kind equals neither enumerator, so an unknown section falls through both branches
    // to the fallback cell.
    if (kind == Kind::calendar && indexPath.item == 0) {
        auto cell = collectionView.dequeueReusableCell<CalendarCell>("CalendarView", indexPath);
        const auto& section =
            dependencies_.presenter->calendarDataSource()[static_cast<std::size_t>(indexPath.section)];
        cell->configure(calendarModel(section));
        // Kept for gestureRecognizerShouldBegin(), which has to know where the month pages are on
        // screen.
        calendarView_ = cell->containedView();
        return cell;
    }
    if (kind == Kind::history && indexPath.item >= 0 &&
        static_cast<std::size_t>(indexPath.item) < history.size()) {
        auto cell = collectionView.dequeueReusableCell<HistoryCell>("HistoryDateView", indexPath);
        const auto& row = cell->containedView();
        // A dequeued row may still hold what was set for an earlier entry, so the tap action is
        // cleared and the goal is read again for each use.
        row->onTapAction = nullptr;
        row->personalGoal = dependencies_.personalGoal ? dependencies_.personalGoal() : std::nullopt;
        cell->configure(history[static_cast<std::size_t>(indexPath.item)].calendar());
        return cell;
    }
    // The list must be given a cell even when the index no longer matches the data.
    return collectionView.dequeueReusableCell("Empty", indexPath);
}

// What a row's height depends on: rows alike in all of it (the same session on many days) are
// measured once, so a long history opens without measuring every row's texts.
std::string CalendarViewController::rowShape(const CalendarDataSourceFactory::CalendarHistoryModel& model) {
    // Only the presence of a day heading counts, not its wording, so the same session on two days,
    // both with a heading, shares one shape.
    std::string shape = model.dateFullString ? "d" : "-";
    shape += model.expandable ? "e" : "-";
    // The separator keeps neighbouring texts apart: title "ab" with subtitle "c" must not read the
    // same as "a" with "bc".
    shape +=
        '\x1f' + model.title + '\x1f' + model.subtitle.value_or("") + '\x1f' + model.cardType.value_or("");
    if (model.rawMoodModel) {
        shape += '\x1f' + model.rawMoodModel->comment + '\x1f';
        // The comma after each number does the same for tags, so 1 and 12 differ from 11 and 2.
        for (const auto tag : model.rawMoodModel->tags) shape += std::to_string(static_cast<int>(tag)) + ',';
    }
    return shape;
}

// Looks first in rowHeights_, by position, then in shapeHeights_, by shape, and measures only when
// both miss. The index must lie within the history, which sizeForItemAt() checks before calling.
ui::CGFloat CalendarViewController::historyRowHeightAt(std::size_t index) {
    const auto& history = dependencies_.presenter->historyItems();
    // -1 marks a row not measured yet. A changed count throws all positions away; a new list of
    // equal length isn't noticed here, which is why reloadList() clears the vector itself.
    if (rowHeights_.size() != history.size()) rowHeights_.assign(history.size(), -1);
    if (rowHeights_[index] >= 0) return rowHeights_[index];
    const auto& model = history[index].calendar();
    auto shape = rowShape(model);
    // The shape includes the expandable flag, so a row whose flag has changed doesn't pick up the
    // height stored for its former state.
    if (const auto known = shapeHeights_.find(shape); known != shapeHeights_.end())
        return rowHeights_[index] = known->second;
    const auto width = view()->bounds().size.width;
    // One offscreen row measures for the whole list, so it is reset before taking the next model.
    // The real width is set first because the wrapping of the texts, and with it the height,
    // depends on it.
    sizingRow_->prepareForReuse();
    sizingRow_->setFrame({{0, 0}, {width, historyRowHeight}});
    sizingRow_->configure(model);
    rowHeights_[index] = sizingRow_->sizeThatFits({width, historyRowHeight}).height;
    shapeHeights_.emplace(std::move(shape), rowHeights_[index]);
    return rowHeights_[index];
}

std::optional<ui::CGSize> CalendarViewController::sizeForItemAt(ui::UICollectionView&,
                                                                ui::UICollectionViewLayout&,
                                                                const foundation::IndexPath& indexPath) {
    const auto width = view()->bounds().size.width;
    const auto kind = kindOf(indexPath.section);
    // The calendar's height is fixed per device kind; history rows are measured, and an index that
    // fits neither gets a zero size.
    if (kind == Kind::calendar && indexPath.item == 0) return ui::CGSize{width, calendarHeight()};
    const auto count = dependencies_.presenter->historyItems().size();
    if (kind == Kind::history && indexPath.item >= 0 && static_cast<std::size_t>(indexPath.item) < count)
        return ui::CGSize{width, historyRowHeightAt(static_cast<std::size_t>(indexPath.item))};
    return ui::CGSize{};
}

void CalendarViewController::didSelectItemAt(ui::UICollectionView&, const foundation::IndexPath& indexPath) {
    // A tap on the calendar row is dropped here, as the calendar has the presenter as its own
    // delegate.
    if (kindOf(indexPath.section) != Kind::history || indexPath.item < 0) return;
    dependencies_.presenter->didSelectHistoryItem(static_cast<std::size_t>(indexPath.item),
                                                  view()->bounds().size.width);
}

void CalendarViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds();
    // Layout passes come often, so the work is done only when the bounds really changed. Both
    // caches hold heights for the old width and must be emptied before the layout asks for sizes
    // again.
    if (collectionView_->frame() != bounds) {
        rowHeights_.clear();
        shapeHeights_.clear();
        collectionView_->setFrame(bounds);
        layout_->invalidateLayout();
    }
    updateEmptyState();
}

void CalendarViewController::reloadList() {
    // Positions may now stand for other entries, so their heights go before the reload asks for
    // new ones. shapeHeights_ stays: equal content at an unchanged width has the same height.
    rowHeights_.clear();
    collectionView_->reloadData();
    updateEmptyState();
    reveal();
}

// Loading returns early and leaves list and text as they are. The other states settle the text
// first, then remove the loader, place or remove the text, and fade the list in.
void CalendarViewController::showListState(ListState state) {
    switch (state) {
        case ListState::loading:
            return showLoading();
        case ListState::entries:
            emptyTextKey_.reset();
            break;
        case ListState::empty:
            emptyTextKey_ = "calendar_noActivity";
            break;
        // With entries on screen the key is left alone, since updateEmptyState() shows no text
        // while the history has entries.
        case ListState::failed:
            // What was shown stays; the user hears the load failed.
            if (!dependencies_.presenter->historyItems().empty())
                ProgressOverlay::showError(localized("calendar_loadFailed"));
            else
                emptyTextKey_ = "calendar_loadFailed";
            break;
    }
    hideLoading();
    updateEmptyState();
    reveal();
}

// Below the calendar, filling the rest of the screen: the empty or failed list's text.
void CalendarViewController::updateEmptyState() {
    // Both conditions are needed: a key can remain set from an earlier empty or failed load after
    // entries have arrived.
    if (!emptyTextKey_ || !dependencies_.presenter->historyItems().empty()) {
        emptyStateView_->removeFromSuperview();
        return;
    }
    emptyStateLabel_->setText(localized(*emptyTextKey_));
    if (emptyStateView_->superview().get() != collectionView_.get())
        collectionView_->addSubview(emptyStateView_);
    const auto width = collectionView_->bounds().size.width;
    const auto hasCalendar = !dependencies_.presenter->calendarDataSource().empty();
    const auto top = hasCalendar ? calendarHeight() : 0;
    // On a phone 844 points tall with an adjusted top inset of 120, the area starts at 326 and is
    // 844 - 326 - 120 = 398 high. On a screen too short for that it stops at 0 instead of going
    // negative.
    const auto height = std::max<ui::CGFloat>(
        0, view()->bounds().size.height - top - collectionView_->adjustedContentInset().top);
    emptyStateView_->setFrame({{0, top}, {width, height}});
    const auto side = dependencies_.isPad ? kPadEmptySide : kPhoneEmptySide;
    // Measured at the width the label will really have, so that wrapped lines count. In the 398
    // point area a text 40 points high is centred at y = 179.
    const auto labelHeight = emptyStateLabel_->sizeThatFits({width - 2 * side, height}).height;
    emptyStateLabel_->setFrame({{side, (height - labelHeight) / 2}, {width - 2 * side, labelHeight}});
}

void CalendarViewController::showLoading() {
    // Being in a view is the sign that the loader is showing, so a repeated loading state doesn't
    // restart its fade.
    if (loadingView_->superview()) return;
    loadingView_->setColor(CalendarColors::text());
    loadingView_->setAlpha(0);
    const auto bounds = view()->bounds();
    loadingView_->setFrame({{(bounds.size.width - kLoaderSide) / 2, (bounds.size.height - kLoaderSide) / 2},
                            {kLoaderSide, kLoaderSide}});
    view()->addSubview(loadingView_);
    loadingView_->startAnimating();
    auto loader = loadingView_;
    ui::UIView::animate(kLoaderFadeIn, [loader] { loader->setAlpha(1); });
}

void CalendarViewController::hideLoading() {
    if (!loadingView_->superview()) return;
    auto loader = loadingView_;
    // The loader leaves its view only when the fade has ended. The blocks hold the loader itself,
    // not the controller.
    ui::UIView::animate(
        kLoaderFadeOut, [loader] { loader->setAlpha(0); },
        [loader](bool) {
            loader->stopAnimating();
            loader->removeFromSuperview();
        });
}

void CalendarViewController::reveal() {
    // Later reloads find the list already visible and don't start another fade.
    if (collectionView_->alpha() == 1) return;
    auto list = collectionView_;
    ui::UIView::animate(kRevealDuration, [list] { list->setAlpha(1); });
}

// The row's top comes to rest just under the visible top, within what the list can scroll.
void CalendarViewController::scrollToHistoryItem(std::size_t index) {
    const auto& sections = dependencies_.presenter->calendarDataSource();
    std::ptrdiff_t section = -1;
    for (std::size_t at = 0; at < sections.size(); ++at)
        if (sections[at].kind == Kind::history) section = static_cast<std::ptrdiff_t>(at);
    if (section < 0) return;
    // Pending layout is carried out first, so the position read below belongs to the current rows.
    collectionView_->layoutIfNeeded();
    const auto attributes = collectionView_->layoutAttributesForItem(
        foundation::IndexPath(static_cast<std::ptrdiff_t>(index), section));
    if (!attributes) return;
    const auto inset = collectionView_->adjustedContentInset();
    // Adding the list's own inset back leaves just the part covered by the bar. With insets of 32
    // and 120 that part is 88, so a row at 600 gives 600 + 32 - 120 - 24 = 488 and rests at y =
    // 112, which is 24 below the bar.
    const auto target =
        attributes->frame().minY() + collectionView_->contentInset().top - inset.top - kScrollGap;
    const auto maxY =
        collectionView_->contentSize().height - collectionView_->bounds().size.height + inset.bottom;
    // The lower bound is applied last, so it wins when the content is shorter than the screen: a
    // maxY of -354 with a top inset of 120 gives -120, the resting position at the top.
    const auto y = std::max(-inset.top, std::min(target, maxY));
    collectionView_->setContentOffset({collectionView_->contentOffset().x, y}, true);
}

void CalendarViewController::scrollListToTop() {
    collectionView_->setContentOffset({0, -collectionView_->adjustedContentInset().top}, true);
}

void CalendarViewController::expandHistoryItem(std::size_t index) {
    if (index < rowHeights_.size()) rowHeights_[index] = -1;  // measured again, unfolded
    const auto& sections = dependencies_.presenter->calendarDataSource();
    const auto history =
        std::ranges::find(sections, Kind::history, &CalendarDataSourceFactory::SectionData::kind);
    if (history == sections.end()) return;
    const foundation::IndexPath path(static_cast<std::ptrdiff_t>(index), history - sections.begin());
    // Null when the row isn't on screen; there is then no view to unfold, but its height still has
    // to change.
    auto cell = std::dynamic_pointer_cast<HistoryCell>(collectionView_->cellForItem(path));
    // An empty batch makes the list ask for the row sizes again and move the rows to them with
    // animation, without reloading any cell.
    collectionView_->performBatchUpdates([] {});
    if (!cell) return;
    const auto row = cell->containedView();
    row->unfoldComment();
    // unfoldComment() has changed the row by now; laying it out inside the block is what animates
    // the change.
    ui::UIView::animate(kExpandDuration, [row] { row->layoutIfNeeded(); });
}

void CalendarViewController::checkInOfferDidChange(bool isOn) {
    // The toggle's text and image were fixed when the old menu was built, so the whole menu is
    // replaced.
    menuItem_->menu = makeCheckInMenu();
    showExplainer(isOn);
}

void CalendarViewController::showExplainer(bool isOn) {
    auto alert = ZovaAlertViewController::make();
    // The view is loaded before its image view and labels are filled in.
    alert->loadViewIfNeeded();
    alert->imageView()->setImage(ui::UIImage::named(isOn ? "check_in_on_big" : "check_in_off_big"));
    alert->titleLabel()->setText(localized(isOn ? "calendar_explainer_checkIn_enable_title"
                                                : "calendar_explainer_checkIn_disable_title"));
    alert->messageLabel()->setText(localized(isOn ? "calendar_explainer_checkIn_enable_subtitle"
                                                  : "calendar_explainer_checkIn_disable_subtitle"));
    alert->show(view(), explainerSeconds, false);
}

}  // namespace zova
