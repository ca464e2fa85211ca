/*
 * Builds a month calendar whose pages sit side by side, and keeps the delegate told which month is
 * in view. Creation goes through make, which wires up the collection view once a shared pointer
 * owns the object; configure then stores the model, derives the month starts and the day lookup,
 * reloads and picks the page to show. The offset divided by the collection view's width gives the
 * month index, so page width and view width have to stay equal. Scrolling, by finger or by code,
 * ends in reportMonth, which drops repeats of the month it last reported.
 */
#include "Presentation/UserStories/22.Calendar/Views/CalendarView.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarColors.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarDateView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarMonthGrid.hpp"
#include "Presentation/UserStories/22.Calendar/Views/CalendarSectionHeaderView.hpp"
#include "Presentation/UserStories/22.Calendar/Views/FramedContainerCell.hpp"
#include "ui/UICollectionElementCategory.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace {

using DayCell = FramedContainerCell<CalendarDateView>;
constexpr ui::CGFloat kWeekdaySize = 12;

}  // namespace

// layout_ is declared before collectionView_ in the class, so it already exists when the
// collection view is made with it. Swapping those two members would pass an empty layout.
CalendarView::CalendarView(const ui::CGRect& frame, CalendarMetrics metrics)
    : ui::UIView(frame),
      metrics_(metrics),
      layout_(std::make_shared<CalendarMonthLayout>(metrics)),
      collectionView_(ui::UICollectionView::make({}, layout_)) {}

std::shared_ptr<CalendarView> CalendarView::make(const ui::CGRect& frame) {
    return make(frame,
                {.isPad = KitDevice::isPad(), .screenWidth = ui::UIScreen::main()->bounds().size.width});
}

// Two steps are needed because shared_from_this works only once a shared_ptr owns the view, which
// is not yet so inside the constructor. A view constructed without make has no registered cells,
// data source or delegate.
std::shared_ptr<CalendarView> CalendarView::make(const ui::CGRect& frame, CalendarMetrics metrics) {
    auto view = std::make_shared<CalendarView>(frame, metrics);
    view->setUpMonthView();
    return view;
}

void CalendarView::setUpMonthView() {
    auto self = std::static_pointer_cast<CalendarView>(shared_from_this());
    const auto padding = metrics_.dayCellPadding();
    const auto circle = metrics_.circle();
    collectionView_->registerCell([] { return std::make_shared<DayCell>(); }, dayCellIdentifier);
    // The padding and circle are captured by value, so the stored factory holds no reference to
    // this view.
    collectionView_->registerSupplementaryView(
        [padding, circle] { return CalendarSectionHeaderView::make(padding, circle); },
        ui::UICollectionElementKindSectionHeader, headerIdentifier);
    collectionView_->dataSource = std::static_pointer_cast<ui::UICollectionViewDataSource>(self);
    collectionView_->delegate = std::static_pointer_cast<ui::UICollectionViewDelegate>(self);
    collectionView_->isPagingEnabled = true;
    collectionView_->showsHorizontalScrollIndicator = false;
    collectionView_->showsVerticalScrollIndicator = false;
    collectionView_->alwaysBounceVertical = false;
    collectionView_->setBackgroundColor(ui::UIColor::clear());
}

// The weekday row, the month background, the month pages and the two hairlines, once.
void CalendarView::setUpOnce() {
    // Having a superview serves as the "already set up" flag. model_ must be set before the first
    // call, since buildWeekdays reads its calendar. The order of addSubview is the drawing order:
    // background at the back, month pages above it, hairlines in front.
    if (collectionView_->superview()) return;
    setBackgroundColor(ui::UIColor::clear());
    setClipsToBounds(true);
    backgroundView_->setBackgroundColor(CalendarColors::monthBackground());
    addSubview(backgroundView_);
    addSubview(weekdaysView_);
    buildWeekdays();
    addSubview(collectionView_);
    for (const auto& line : {topLine_, bottomLine_}) {
        line->setBackgroundColor(CalendarColors::monthLine());
        addSubview(line);
    }
}

void CalendarView::buildWeekdays() {
    const auto& calendar = model_->calendar;
    const auto symbols = calendar.veryShortWeekdaySymbols();
    const auto first = CalendarMonthGrid::firstWeekday(calendar);
    for (std::size_t column = 0; column < symbols.size(); ++column) {
        auto label = ui::UILabel::make();
        // Rotates the symbols so that the calendar's first weekday comes first. firstWeekday
        // counts from 1, hence the minus one: with seven symbols and a first weekday of 2, column
        // 0 takes symbols[1] and column 6 wraps round to symbols[0].
        label->setText(symbols[(column + static_cast<std::size_t>(first - 1)) % symbols.size()]);
        label->setFont(Fonts::regular(kWeekdaySize));
        label->setTextColor(CalendarColors::text());
        label->setTextAlignment(ui::NSTextAlignment::center);
        weekdaysView_->addSubview(label);
        weekdayLabels_.push_back(std::move(label));
    }
}

void CalendarView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    const auto width = bounds().size.width;
    const auto inset = metrics_.weekdayInset();
    const auto rowHeight = CalendarMetrics::weekdayRowHeight;
    weekdaysView_->setFrame({{inset, 0}, {width - 2 * inset, rowHeight}});
    const auto labelWidth = (width - 2 * inset) / CalendarMetrics::columns;
    for (std::size_t column = 0; column < weekdayLabels_.size(); ++column)
        weekdayLabels_[column]->setFrame(
            {{labelWidth * static_cast<ui::CGFloat>(column), 0}, {labelWidth, rowHeight}});
    backgroundView_->setFrame({{0, rowHeight}, {width, bounds().size.height - rowHeight}});
    const auto oldWidth = collectionView_->bounds().size.width;
    // The month has to be read before the new frame is set, as the index is the offset divided by
    // the current width. Going from 320 to 390 points on month 2, the offset 640 gives index 2 and
    // is then moved to 780; left at 640 it would rest between two pages.
    const auto month = currentMonthIndex();
    collectionView_->setFrame({{0, rowHeight}, {width, metrics_.monthViewHeight()}});
    if (oldWidth != width && !monthStarts_.empty())
        collectionView_->setContentOffset({width * static_cast<ui::CGFloat>(month), 0});
    topLine_->setFrame({{0, rowHeight}, {width, CalendarMetrics::lineWidth}});
    bottomLine_->setFrame(
        {{0, bounds().size.height - CalendarMetrics::lineWidth}, {width, CalendarMetrics::lineWidth}});
}

// Gives the number of entries on the anchor's day, or nullopt when the data has no section for
// that day. The anchor is cut to the start of its day because the sections are compared by exact
// date.
std::optional<std::size_t> CalendarView::anchorCount(const ConfigurationModel& model) const {
    const auto anchor = model.calendar.startOfDay(model.anchorDate);
    for (const auto& [day, items] : model.calendarDataSource)
        if (day == anchor) return items.size();
    return std::nullopt;
}

void CalendarView::configure(const ConfigurationModel& model) {
    // Read while model_ still holds the earlier configuration, which the next line replaces.
    const auto previous = model_ ? std::optional(anchorCount(*model_)) : std::nullopt;
    model_ = model;
    // The month starts and the day lookup must be ready before reloadData, because the data source
    // methods answer from them. If a day occurs twice in the data, emplace keeps the first index.
    monthStarts_ = CalendarMonthGrid::monthStarts(model.calendar, model.fromDate, model.toDate);
    dayIndex_.clear();
    for (std::size_t index = 0; index < model.calendarDataSource.size(); ++index)
        dayIndex_.emplace(model.calendarDataSource[index].first, index);
    setUpOnce();
    // Forgetting the reported month makes the next report reach the delegate even when the index
    // is the same, since the delegate or the dates may have changed.
    reportedMonth_.reset();
    collectionView_->reloadData();
    // Gives the collection view its width now; the offsets computed below are multiples of it.
    layoutIfNeeded();
    // Today's entries changed (a mood was just added): back to today's month.
    if (previous && *previous != anchorCount(model)) return scrollToMonth(model.anchorDate, false);
    if (!model.offset) return scrollToMonth(model.anchorDate, false);
    collectionView_->setContentOffset(*model.offset);
    reportMonth(currentMonthIndex());
}

// Hands the scroll position to the delegate before the hosting cell is reused. A later configure
// can bring it back through the model's offset.
void CalendarView::prepareForReuse() {
    if (!model_) return;
    if (const auto delegate = model_->delegate.lock())
        delegate->lastFocusedCalendarContentOffset = collectionView_->contentOffset();
}

// Rounds to the nearest page, so the month changes halfway through a swipe: at width 390, offset
// 190 gives month 0 and 200 gives month 1. The clamp covers bouncing past either end. Without a
// width, as before the first layout, the last month is the answer; without months it is 0.
std::size_t CalendarView::currentMonthIndex() const {
    const auto width = collectionView_->bounds().size.width;
    if (width <= 0 || monthStarts_.empty()) return monthStarts_.empty() ? 0 : monthStarts_.size() - 1;
    const auto page = std::lround(collectionView_->contentOffset().x / width);
    return static_cast<std::size_t>(std::clamp<long>(page, 0, static_cast<long>(monthStarts_.size()) - 1));
}

void CalendarView::scrollToMonth(foundation::Date date, bool animated) {
    if (!model_ || monthStarts_.empty()) return;
    // The last month is the fallback for a date that lies in none of the months.
    std::size_t index = monthStarts_.size() - 1;
    for (std::size_t month = 0; month < monthStarts_.size(); ++month)
        if (CalendarMonthGrid::isInMonth(model_->calendar, monthStarts_[month], date)) index = month;
    const auto width = collectionView_->bounds().size.width;
    collectionView_->setContentOffset({width * static_cast<ui::CGFloat>(index), 0}, animated);
    reportMonth(index);
}

// Runs on every scroll event, so it returns early unless the month differs from the last one
// reported. The index is checked too, because currentMonthIndex gives 0 even when there are no
// months.
void CalendarView::reportMonth(std::size_t index) {
    if (!model_ || index >= monthStarts_.size() || reportedMonth_ == index) return;
    reportedMonth_ = index;
    if (const auto delegate = model_->delegate.lock()) delegate->currentMonthDate = monthStarts_[index];
}

void CalendarView::scrollViewDidScroll(ui::UIScrollView&) { reportMonth(currentMonthIndex()); }

}  // namespace zova
