// The month calendar's answers to its month pages: months, days, titles and taps.
#include "Presentation/UserStories/22.Calendar/Views/CalendarDateView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarMonthGrid.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarSectionHeaderView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/FramedContainerCell.hpp"

namespace zova {

namespace {

using Model = CalendarDataSourceFactory::CalendarHistoryModel;
using DayCell = FramedContainerCell<CalendarDateView>;
using State = CalendarDataSourceFactory::PresentRelativeState;
// Month arrows are offered only once there is history to page through.
constexpr std::size_t kEntriesForArrows = 2;

}  // namespace

// One section per month, and none until configure has filled monthStarts_.
std::ptrdiff_t CalendarView::numberOfSections(ui::UICollectionView&) {
    return static_cast<std::ptrdiff_t>(monthStarts_.size());
}

// All months have the same number of cells, so an item's index is its place in the grid whatever
// the month's length. Places outside the month are blanked in configureDay instead of being left
// out.
std::ptrdiff_t CalendarView::numberOfItemsInSection(ui::UICollectionView&, std::ptrdiff_t) {
    return CalendarMetrics::daysPerGrid;
}

// Needs a configured model, as both the lookup and the blank day read it. The lookup matches exact
// dates, so `day` has to equal the date stored in the data for that day.
Model CalendarView::dayModel(foundation::Date day) const {
    if (const auto found = dayIndex_.find(day); found != dayIndex_.end()) {
        const auto& items = model_->calendarDataSource[found->second].second;
        // Walks from the newest position backwards so that the last mood wins: for mood A,
        // session, mood B, session the result is mood B. With no mood at all the last item is
        // used, and an empty list falls through to the blank day.
        for (auto item = items.rbegin(); item != items.rend(); ++item)
            if (item->calendar().moodEmoji) return item->calendar();
        if (!items.empty()) return items.back().calendar();
    }
    Model blank;
    blank.preciseDate = blank.startOfTheDayDate = day;
    blank.dateNumberText =
        std::to_string(model_->calendar.component(foundation::CalendarComponent::day, day));
    // toDate plays the part of today, compared by day so that the time is ignored. With toDate on
    // the 15th, the 14th is past, the 15th is now and the 16th is future.
    const auto order = model_->calendar.compare(model_->toDate, day, foundation::CalendarComponent::day);
    blank.state = order == std::strong_ordering::greater ? State::past
                  : order == std::strong_ordering::equal ? State::now
                                                         : State::future;
    return blank;
}

void CalendarView::configureDay(ui::UICollectionViewCell& cell,
                                const foundation::IndexPath& indexPath) const {
    auto* dayCell = dynamic_cast<DayCell*>(&cell);
    // Casting to an unsigned type turns a negative section into a huge number, so one comparison
    // rejects both ends of the range.
    if (!dayCell || !model_ || static_cast<std::size_t>(indexPath.section) >= monthStarts_.size()) return;
    const auto start = monthStarts_[static_cast<std::size_t>(indexPath.section)];
    const auto day = CalendarMonthGrid::day(model_->calendar, start, static_cast<int>(indexPath.item));
    // Set both ways on each pass, because a reused cell may have been hidden for another month's
    // grid.
    const bool inMonth = CalendarMonthGrid::isInMonth(model_->calendar, start, day);
    // The cell's own hidden flag belongs to the layout; its content shows only days of the month.
    dayCell->containedView()->setHidden(!inMonth);
    if (!inMonth) return;
    // Copied for each shown day, so a reused cell takes the goal of the current model.
    dayCell->containedView()->personalGoal = model_->personalGoal;
    dayCell->configure(dayModel(day));
}

std::shared_ptr<ui::UICollectionViewCell> CalendarView::cellForItemAt(
    ui::UICollectionView& collectionView, const foundation::IndexPath& indexPath) {
    auto cell = collectionView.dequeueReusableCell(dayCellIdentifier, indexPath);
    if (cell) configureDay(*cell, indexPath);
    return cell;
}

// Without a delegate, or for a section out of range, the dequeued view is returned without being
// configured, since the title comes from the delegate.
std::shared_ptr<ui::UICollectionReusableView> CalendarView::viewForSupplementaryElementOfKind(
    ui::UICollectionView& collectionView, const std::string& kind, const foundation::IndexPath& indexPath) {
    auto view = collectionView.dequeueReusableSupplementaryView(kind, headerIdentifier, indexPath);
    auto header = std::dynamic_pointer_cast<CalendarSectionHeaderView>(view);
    const auto delegate = model_ ? model_->delegate.lock() : nullptr;
    const auto section = static_cast<std::size_t>(indexPath.section);
    if (!header || !delegate || section >= monthStarts_.size()) return view;
    const auto start = monthStarts_[section];
    CalendarSectionHeaderView::ConfigurationModel headerModel;
    headerModel.monthTitle = delegate->monthTitle(start, false);
    headerModel.weekdayOfFirstDay = CalendarMonthGrid::leadingDays(model_->calendar, start);
    // The closures hold the calendar weakly: headers live in the collection view that this view
    // owns, and a strong capture would keep both alive in a cycle.
    std::weak_ptr<CalendarView> weak = std::static_pointer_cast<CalendarView>(shared_from_this());
    // Counts days in the data, not entries, so one day with ten entries still gives no arrows. The
    // end months get one arrow each: of three months, the first has only the trailing arrow, the
    // second both and the third only the leading one. The closures carry a date instead of an
    // index, so a tap after a reconfigure is looked up again in the current months.
    if (model_->calendarDataSource.size() >= kEntriesForArrows) {
        if (section > 0)
            headerModel.onLeadingArrowTap = [weak, start = monthStarts_[section - 1]] {
                if (auto self = weak.lock()) self->scrollToMonth(start, true);
            };
        if (section + 1 < monthStarts_.size())
            headerModel.onTrailingArrowTap = [weak, start = monthStarts_[section + 1]] {
                if (auto self = weak.lock()) self->scrollToMonth(start, true);
            };
    }
    header->configure(headerModel);
    return view;
}

// Works the day out from the index path just as configureDay does, so a tap opens the day that was
// drawn. The month test is repeated because a grid place outside the month still has a cell, with
// merely its content hidden.
void CalendarView::didSelectItemAt(ui::UICollectionView&, const foundation::IndexPath& indexPath) {
    const auto delegate = model_ ? model_->delegate.lock() : nullptr;
    const auto section = static_cast<std::size_t>(indexPath.section);
    if (!delegate || section >= monthStarts_.size()) return;
    const auto start = monthStarts_[section];
    const auto day = CalendarMonthGrid::day(model_->calendar, start, static_cast<int>(indexPath.item));
    if (CalendarMonthGrid::isInMonth(model_->calendar, start, day)) delegate->scrollToHistory(day);
}

}  // namespace zova
