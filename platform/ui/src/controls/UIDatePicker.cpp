/*
 * Shows a time or a count-down either as turning wheels or as a compact field that opens wheels in
 * an overlay. The rows are not stored: columns() derives them from the current date or duration,
 * and drawing, dragging and scrolling read that result. A gesture ends in selectRow, which lets
 * applySelection turn the row back into a value and sends valueChanged if the value differs. The
 * setters apply limits and send no event themselves. The overlay holds a second picker in wheels
 * style, whose changes are copied back to the one that opened it.
 */
#include "ui/UIDatePicker.hpp"

#include <algorithm>
#include <cmath>

#include "fmt/format.h"
#include "foundation/Clock.hpp"
#include "foundation/DateFormatter.hpp"
#include "ui/CGContext.hpp"
#include "ui/SystemText.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

using foundation::CalendarComponent;

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kHalfDay = 12;
constexpr CGFloat kWheelFontSize = 21;
constexpr CGFloat kUnitFontSize = 17;
constexpr CGFloat kBandInset = 8;
constexpr CGFloat kBandCornerRadius = 8;
// A finger that moved at most this far up or down between press and release counts as a tap, not a
// drag.
constexpr CGFloat kTapSlop = 6;
constexpr CGFloat kCompactCornerRadius = 6;
constexpr CGFloat kCompactFontSize = 17;
constexpr int kVisibleRowsEachSide = 3;
constexpr CGFloat kPanelGap = 8;
constexpr CGFloat kPanelCornerRadius = 13;
constexpr float kPanelShadowOpacity = 0.2f;
constexpr CGFloat kPanelShadowRadius = 16;

const UIColor& bandFill() {
    static const UIColor color = UIColor::dynamic(UIColor(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.12),
                                                  UIColor(118 / 255.0, 118 / 255.0, 128 / 255.0, 0.24));
    return color;
}

}  // namespace

UIDatePicker::UIDatePicker(const CGRect& frame) : UIControl(frame) {
    isOpaque = false;
    date_ = foundation::Clock::shared()->date();
}

// The window's view tree owns the overlay and this picker refers to it weakly, so without this
// call the overlay would stay on screen after the picker is gone.
UIDatePicker::~UIDatePicker() { dismissWheels(); }

void UIDatePicker::setDatePickerMode(UIDatePickerMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    if (mode_ == UIDatePickerMode::countDownTimer && countDown_ < minimumCountDownDuration)
        countDown_ = minimumCountDownDuration;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIDatePicker::setPreferredDatePickerStyle(UIDatePickerStyle style) {
    if (style == style_) return;
    style_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

// Resolves the style in effect. Touch, scroll, sizing and drawing code must ask this instead of
// reading style_, which may be automatic or not apply to the mode.
UIDatePickerStyle UIDatePicker::datePickerStyle() const {
    if (mode_ == UIDatePickerMode::countDownTimer)
        return UIDatePickerStyle::wheels;  // count-downs only come as wheels
    if (style_ == UIDatePickerStyle::automatic) return UIDatePickerStyle::compact;
    return style_;
}

// Clamps to the limits, the maximum last, so it wins if the two conflict. The unnamed flag has no
// effect. Callers that need valueChanged must send it themselves.
void UIDatePicker::setDate(foundation::Date date, bool) {
    if (minimumDate && date < *minimumDate) date = *minimumDate;
    if (maximumDate && date > *maximumDate) date = *maximumDate;
    if (date == date_) return;
    date_ = date;
    setNeedsDisplay();
}

// Rounds down to a whole minute step, then clamps. With an interval of 5 the step is 300 seconds,
// so 1000 becomes 900. The upper bound is one step short of a day, here 86100 seconds or 23:55,
// which is the last position the wheels can show.
void UIDatePicker::setCountDownDuration(double seconds) {
    const double step = double(minuteInterval_) * kMinutesPerHour;
    double snapped = std::floor(std::max(0.0, seconds) / step) * step;
    snapped = std::clamp(snapped, minimumCountDownDuration,
                         double(kHoursPerDay * kMinutesPerHour * kMinutesPerHour) - step);
    if (snapped == countDown_) return;
    countDown_ = snapped;
    setNeedsDisplay();
}

void UIDatePicker::setMinuteInterval(int interval) {
    // The interval must divide the hour evenly so that the minute rows repeat cleanly: 15 is
    // accepted, while 7 or 45 falls back to 1.
    if (interval < 1 || interval > 30 || kMinutesPerHour % interval != 0) interval = 1;
    if (interval == minuteInterval_) return;
    minuteInterval_ = interval;
    // Realigns the duration to the new step. The date keeps its exact minute, and columns() rounds
    // it down for display.
    setCountDownDuration(countDown_);
    setNeedsDisplay();
}

void UIDatePicker::setCalendar(foundation::Calendar calendar) {
    calendar_ = std::move(calendar);
    setNeedsDisplay();
}

void UIDatePicker::setLocale(foundation::Locale locale) {
    locale_ = std::move(locale);
    setNeedsDisplay();
}

// The template "j" asks for the locale's preferred hour form. In the resulting pattern h and K
// mean a 12-hour clock, while H and k mean a 24-hour one, so the case of the letter matters.
bool UIDatePicker::uses12HourClock() const {
    foundation::DateFormatter formatter;
    formatter.setLocale(locale_);
    formatter.setLocalizedDateFormatFromTemplate("j");
    // Quoted text is literal ("HH 'Uhr'", "HH 'h'"): only a pattern letter outside quotes counts.
    bool quoted = false;
    for (const char c : formatter.dateFormat()) {
        // A doubled quote, which stands for a literal apostrophe, flips the flag twice and leaves
        // it as it was.
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && (c == 'h' || c == 'K'))
            return true;
    }
    return false;
}

// Gets the locale's own symbol by formatting a real moment on the current day, 1:00 or 13:00. The
// formatter must use the calendar's time zone, or that hour could fall in the other half of the
// day. If the calendar cannot build the moment, the current date is formatted instead.
std::string UIDatePicker::amPmSymbol(bool pm) const {
    foundation::DateFormatter formatter;
    formatter.setLocale(locale_);
    formatter.setTimeZone(calendar_.timeZone());
    formatter.setDateFormat("a");
    const auto noon = calendar_.dateBySettingHour(pm ? kHalfDay + 1 : 1, 0, 0, date_);
    return formatter.string(noon.value_or(date_));
}

// Builds the wheels in a fixed order: hours, minutes, then the day period on a 12-hour clock.
// applySelection decodes by these indexes, so a change of order here must be made there too.
std::vector<UIDatePicker::Column> UIDatePicker::columns() const {
    std::vector<Column> result;
    Column minutes;
    for (int minute = 0; minute < kMinutesPerHour; minute += minuteInterval_)
        minutes.rows.push_back(fmt::format("{:02}", minute));
    if (mode_ == UIDatePickerMode::countDownTimer) {
        Column hours;
        for (int hour = 0; hour < kHoursPerDay; ++hour) hours.rows.push_back(std::to_string(hour));
        // Whole minutes are split into hours and the rest: 5400 seconds give 90 minutes, so hour
        // row 1 and, with an interval of 15, minute row 2.
        const int total = int(countDown_ / kMinutesPerHour);
        hours.selected = std::size_t(total / kMinutesPerHour);
        hours.unit = systemText(hours.selected == 1 ? "hour" : "hours");
        // The round trip through an integer drops the leading zero, so a count-down shows "5"
        // where a clock shows "05".
        for (auto& row : minutes.rows) row = std::to_string(std::stoi(row));
        minutes.selected = std::size_t((total % kMinutesPerHour) / minuteInterval_);
        minutes.unit = systemText("min");
        result.push_back(std::move(hours));
        result.push_back(std::move(minutes));
        return result;
    }
    const int hour = calendar_.component(CalendarComponent::hour, date_);
    const int minute = calendar_.component(CalendarComponent::minute, date_);
    // Integer division picks the row at or below the minute: 17 with an interval of 5 selects row
    // 3, shown as "15", while the date itself stays at 17.
    minutes.selected = std::size_t(minute / minuteInterval_);
    Column hours;
    if (uses12HourClock()) {
        for (int h = 1; h <= kHalfDay; ++h) hours.rows.push_back(std::to_string(h));
        // Hours 0 and 12 both read as 12 and select row 11; hour 15 reads as 3 and selects row 2.
        const int twelve = hour % kHalfDay == 0 ? kHalfDay : hour % kHalfDay;
        hours.selected = std::size_t(twelve - 1);
        Column period;
        period.rows = {amPmSymbol(false), amPmSymbol(true)};
        period.selected = hour >= kHalfDay ? 1 : 0;
        result.push_back(std::move(hours));
        result.push_back(std::move(minutes));
        result.push_back(std::move(period));
    } else {
        for (int h = 0; h < kHoursPerDay; ++h) hours.rows.push_back(fmt::format("{:02}", h));
        hours.selected = std::size_t(hour);
        result.push_back(std::move(hours));
        result.push_back(std::move(minutes));
    }
    return result;
}

// Splits the width equally, in the same order as columns(), so a frame index is also a column
// index.
std::vector<CGRect> UIDatePicker::columnFrames() const {
    const std::size_t count = columns().size();
    std::vector<CGRect> frames;
    const CGRect area = bounds();
    const CGFloat width = count ? area.width() / CGFloat(count) : 0;
    for (std::size_t i = 0; i < count; ++i)
        frames.push_back({area.minX() + width * CGFloat(i), area.minY(), width, area.height()});
    return frames;
}

// Reverses the mapping of columns(): one part of the value comes from the row, and the others are
// read from the current value and written back. A minute that lies between two rows therefore
// survives a change of hour.
void UIDatePicker::applySelection(std::size_t column, std::size_t row) {
    if (mode_ == UIDatePickerMode::countDownTimer) {
        const int total = int(countDown_ / kMinutesPerHour);
        int hours = total / kMinutesPerHour;
        int minutes = total % kMinutesPerHour;
        if (column == 0)
            hours = int(row);
        else
            minutes = int(row) * minuteInterval_;
        setCountDownDuration(double((hours * kMinutesPerHour + minutes) * kMinutesPerHour));
        return;
    }
    int hour = calendar_.component(CalendarComponent::hour, date_);
    int minute = calendar_.component(CalendarComponent::minute, date_);
    const bool twelve = uses12HourClock();
    if (column == 0) {
        if (twelve) {
            const bool pm = hour >= kHalfDay;
            // Keeps the current half of the day. Row 11, labelled 12, wraps to 0, which gives hour
            // 0 in the morning and 12 in the afternoon; row 2 gives 3 or 15.
            hour = int(row + 1) % kHalfDay + (pm ? kHalfDay : 0);
        } else {
            hour = int(row);
        }
    } else if (column == 1) {
        minute = int(row) * minuteInterval_;
    } else if (twelve) {
        // Swaps the half and keeps the clock position: 15:20 with row 0 becomes 3:20.
        hour = hour % kHalfDay + (row == 1 ? kHalfDay : 0);
    }
    // Seconds are set to zero. If the calendar has no such time on that day the date stays
    // unchanged; otherwise setDate applies the limits.
    if (auto date = calendar_.dateBySettingHour(hour, minute, 0, date_)) setDate(*date);
}

void UIDatePicker::selectRow(std::size_t column, std::size_t row) {
    const auto shown = columns();
    if (column >= shown.size() || shown[column].rows.empty()) return;
    // A row beyond the end selects the last one.
    row = std::min(row, shown[column].rows.size() - 1);
    const auto beforeDate = date_;
    const double beforeDuration = countDown_;
    applySelection(column, row);
    // Compares values, not rows, so a choice that the limits turn back into the old value sends no
    // event.
    if (date_ != beforeDate || countDown_ != beforeDuration) sendActions(UIControlEvents::valueChanged);
}

// Returns whether the picker consumed the event. The column under the pointer is fixed when the
// gesture begins, so drifting sideways does not switch wheels.
bool UIDatePicker::handleScrollEvent(const UIScrollEvent& event) {
    if (event.phase == UIScrollEventPhase::ended) {
        const bool turning = wheelColumn_.has_value();
        wheelColumn_.reset();
        wheelTravel_ = 0;
        return turning;
    }
    if (!isEnabled() || datePickerStyle() == UIDatePickerStyle::compact) return false;
    if (event.phase == UIScrollEventPhase::began || !wheelColumn_) {
        wheelColumn_.reset();
        wheelTravel_ = 0;
        const auto window = event.window.lock();
        const auto point = convertFrom(event.location, window.get());
        const auto frames = columnFrames();
        for (std::size_t column = 0; column < frames.size(); ++column)
            if (frames[column].contains(point)) wheelColumn_ = column;
        if (!wheelColumn_) return false;
    }
    // Notches turn one row each; a trackpad's travel turns a row per row height.
    long steps = 0;
    if (event.isPrecise) {
        wheelTravel_ += event.delta.dy;
        // The cast truncates toward zero and the remainder carries over to the next event. If
        // rowHeight is 30, a travel of 70 turns two rows and leaves 10, and -70 turns two the
        // other way and leaves -10.
        steps = static_cast<long>(wheelTravel_ / rowHeight);
        wheelTravel_ -= static_cast<CGFloat>(steps) * rowHeight;
    } else if (event.delta.dy != 0) {
        // A notch smaller than half a line would round to zero, so at least one row turns.
        const auto notches =
            std::max<long>(1, std::lround(std::abs(event.delta.dy) / UIScrollEvent::pointsPerLine));
        steps = event.delta.dy > 0 ? notches : -notches;
    }
    // Still consumed: the travel has been stored but does not yet fill a row.
    if (steps == 0) return true;
    const auto shown = columns();
    if (*wheelColumn_ >= shown.size() || shown[*wheelColumn_].rows.empty()) return true;
    const auto last = static_cast<long>(shown[*wheelColumn_].rows.size()) - 1;
    // Signed arithmetic lets the target go below zero before the clamp. Wheels stop at their first
    // and last rows and do not wrap round.
    const auto target = std::clamp(static_cast<long>(shown[*wheelColumn_].selected) + steps, 0L, last);
    selectRow(*wheelColumn_, static_cast<std::size_t>(target));
    setNeedsDisplay();
    return true;
}

void UIDatePicker::touchesEnded(const UITouchSet& touches, const UIEvent& event) {
    // Evaluated before the base call, which ends the tracking this condition asks about. It tests
    // the plain bounds, so a release in the tracking margin does not open the wheels.
    const bool compactTap = datePickerStyle() == UIDatePickerStyle::compact && isTracking() &&
                            !touches.empty() && bounds().contains(touches.front()->location(this));
    auto keepAlive = shared_from_this();
    UIControl::touchesEnded(touches, event);
    if (compactTap) presentWheels();
}

void UIDatePicker::presentWheels() {
    auto window = this->window();
    // Needs a window to cover, and opens one overlay at a time.
    if (!window || wheels_.lock()) return;
    // The handlers below live in views owned by the window. A weak reference keeps them from
    // prolonging this picker's life and lets them do nothing once it is gone.
    std::weak_ptr<UIView> weakSelf = weak_from_this();
    // A clear layer over the whole window: a tap anywhere outside the panel closes it.
    auto overlay = UIControl::make(window->bounds());
    overlay->addTarget(
        [weakSelf](UIControl&) {
            if (auto self = std::static_pointer_cast<UIDatePicker>(weakSelf.lock())) self->dismissWheels();
        },
        UIControlEvents::touchUpInside);
    auto wheels = UIDatePicker::make();
    wheels->setPreferredDatePickerStyle(UIDatePickerStyle::wheels);
    // A count-down never has the compact style that leads here, so the date is the only value to
    // hand over.
    wheels->setDatePickerMode(mode_);
    wheels->setLocale(locale_);
    wheels->setCalendar(calendar_);
    wheels->setMinuteInterval(minuteInterval_);
    // The limits go in before the date so that setDate can apply them.
    wheels->minimumDate = minimumDate;
    wheels->maximumDate = maximumDate;
    wheels->setDate(date_);
    wheels->addTarget(
        [weakSelf](UIControl& sender) {
            auto self = std::static_pointer_cast<UIDatePicker>(weakSelf.lock());
            if (!self) return;
            self->setDate(static_cast<UIDatePicker&>(sender).date());
            // setDate is silent, so the change made in the overlay has to be announced to this
            // picker's own targets.
            self->sendActions(UIControlEvents::valueChanged);
        },
        UIControlEvents::valueChanged);
    // Below the field when there is room, else above it; kept inside the window.
    const CGRect field = convert(bounds(), nullptr);
    const CGRect area = window->bounds();
    CGFloat y = field.maxY() + kPanelGap;
    // With wheels 200 high in a window 800 high, a field from 700 to 734 would put the panel's
    // bottom at 942, so it goes above, at 700 - 8 - 200 = 492.
    if (y + wheelsSize.height > area.maxY()) y = field.minY() - kPanelGap - wheelsSize.height;
    // The inner max keeps the upper bound from falling below the lower one, as std::clamp
    // requires. In a window narrower than the wheels the panel starts at the left edge.
    const CGFloat x = std::clamp(field.midX() - wheelsSize.width / 2, area.minX(),
                                 std::max(area.minX(), area.maxX() - wheelsSize.width));
    auto panel = UIView::make({x, std::max(area.minY(), y), wheelsSize.width, wheelsSize.height});
    panel->setBackgroundColor(UIColor::systemBackground());
    panel->layer()->setCornerRadius(kPanelCornerRadius);
    panel->layer()->setShadowColor(CGColor{0, 0, 0, 1});
    panel->layer()->setShadowOpacity(kPanelShadowOpacity);
    panel->layer()->setShadowRadius(kPanelShadowRadius);
    wheels->setFrame({{0, 0}, wheelsSize});
    panel->addSubview(wheels);
    overlay->addSubview(panel);
    window->addSubview(overlay);
    overlay_ = overlay;
    wheels_ = wheels;
}

// May be called when nothing is open. When it runs from the overlay's own tap handler, sendActions
// keeps the overlay alive until the handler returns.
void UIDatePicker::dismissWheels() {
    if (auto overlay = overlay_.lock()) overlay->removeFromSuperview();
    overlay_.reset();
    wheels_.reset();
}

bool UIDatePicker::beginTracking(const UITouch& touch, const UIEvent&) {
    if (datePickerStyle() == UIDatePickerStyle::compact) return true;
    const CGPoint point = touch.location(this);
    const auto frames = columnFrames();
    dragColumn_.reset();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Only x is tested, with the right edge excluded, so a point on a shared border belongs to
        // one column.
        if (point.x >= frames[i].minX() && point.x < frames[i].maxX()) dragColumn_ = i;
    }
    dragStartY_ = point.y;
    dragOffset_ = 0;
    // With no column under the finger this returns false, and the base class drops the touch.
    return dragColumn_.has_value();
}

bool UIDatePicker::continueTracking(const UITouch& touch, const UIEvent&) {
    if (datePickerStyle() == UIDatePickerStyle::compact) return true;
    // The drag only shifts the drawing; the value changes when the touch ends.
    dragOffset_ = touch.location(this).y - dragStartY_;
    setNeedsDisplay();
    return true;
}

void UIDatePicker::endTracking(const UITouch* touch, const UIEvent*) {
    if (datePickerStyle() == UIDatePickerStyle::compact || !dragColumn_ || !touch) return;
    const std::size_t column = *dragColumn_;
    const auto shown = columns();
    const CGFloat moved = touch->location(this).y - dragStartY_;
    long target = long(shown[column].selected);
    if (std::abs(moved) <= kTapSlop) {
        // A tap on a row above or below the band moves the wheel to it.
        target += long(std::lround((dragStartY_ - bounds().midY()) / rowHeight));
    } else {
        // Pulling the wheel down brings earlier rows to the band, hence the minus sign.
        target -= long(std::lround(moved / rowHeight));
    }
    target = std::clamp<long>(target, 0, long(shown[column].rows.size()) - 1);
    // Cleared before selectRow, whose handlers may read or redraw the picker; a leftover offset
    // would shift the newly selected row.
    dragColumn_.reset();
    dragOffset_ = 0;
    setNeedsDisplay();
    selectRow(column, std::size_t(target));
}

void UIDatePicker::cancelTracking(const UIEvent* event) {
    dragColumn_.reset();
    dragOffset_ = 0;
    setNeedsDisplay();
    UIControl::cancelTracking(event);
}

CGSize UIDatePicker::intrinsicContentSize() const {
    return datePickerStyle() == UIDatePickerStyle::compact ? compactSize : wheelsSize;
}

void UIDatePicker::draw(const CGRect&) {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const CGRect area = bounds();
    const auto shown = columns();
    if (datePickerStyle() == UIDatePickerStyle::compact) {
        context->setFillColor(bandFill());
        context->addPath(UIBezierPath::roundedRect(area, kCompactCornerRadius).cgPath());
        context->fillPath();
        std::string text;
        // Joins the selected rows into one text such as "3:05 PM", or "15:05" on a 24-hour clock.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i == 1) text += ":";
            if (i == 2) text += " ";
            text += shown[i].rows[shown[i].selected];
        }
        TextAttributes attributes;
        attributes.font = UIFont::systemFont(kCompactFontSize);
        attributes.foregroundColor = isEnabled() ? UIColor::label() : UIColor::secondaryLabel();
        const TextLayout layout(NSAttributedString(text, attributes), {});
        layout.draw(*context,
                    {area.midX() - layout.size().width / 2, area.midY() - layout.size().height / 2});
        return;
    }
    const CGRect band{area.minX() + kBandInset, area.midY() - rowHeight / 2, area.width() - 2 * kBandInset,
                      rowHeight};
    context->setFillColor(bandFill());
    context->addPath(UIBezierPath::roundedRect(band, kBandCornerRadius).cgPath());
    context->fillPath();
    auto saved = context->savedGState();
    context->clip(area);
    const auto frames = columnFrames();
    for (std::size_t c = 0; c < shown.size(); ++c) {
        // Only the dragged wheel is shifted; an empty dragColumn_ equals no index.
        const CGFloat offset = dragColumn_ == c ? dragOffset_ : 0;
        const auto& column = shown[c];
        // Goes one row past the visible range on both sides. At rest that row has distance 1 and
        // is skipped, but with the wheel pulled down by half a row the upper one is at 3.5 / 4 =
        // 0.875 and must be drawn.
        for (long delta = -kVisibleRowsEachSide - 1; delta <= kVisibleRowsEachSide + 1; ++delta) {
            const long row = long(column.selected) + delta;
            if (row < 0 || row >= long(column.rows.size())) continue;
            const CGFloat centerY = area.midY() + CGFloat(delta) * rowHeight + offset;
            const CGFloat distance =
                std::abs(centerY - area.midY()) / (rowHeight * (kVisibleRowsEachSide + 1));
            if (distance >= 1) continue;
            TextAttributes attributes;
            attributes.font = UIFont::systemFont(kWheelFontSize);
            // Rows fade and flatten as they turn away on the wheel.
            attributes.foregroundColor = UIColor::label().withAlphaComponent(CGFloat(1 - distance * 0.85));
            const TextLayout layout(NSAttributedString(column.rows[std::size_t(row)], attributes), {});
            // Two rows from the band the distance is 0.5, which gives an alpha of 0.575 and a
            // height factor of about 0.83.
            const CGFloat squash = CGFloat(std::cos(distance * 1.2));
            auto rowState = context->savedGState();
            // Moves the origin to the row's centre so that the squash works around it. The centre
            // is measured from the view's origin, so this transform must not carry over to the
            // next row.
            context->translateBy(frames[c].midX(), centerY);
            if (squash < 0.999) context->scaleBy(1, squash);
            // In a column with a unit, the numbers move left to make room for it.
            layout.draw(*context, {-layout.size().width / 2 - (column.unit.empty() ? 0 : kWheelFontSize),
                                   -layout.size().height / 2});
        }
        // Drawn once per column at the band's height, without the drag offset, so the unit stays
        // still while the numbers move past it.
        if (!column.unit.empty()) {
            TextAttributes unit;
            unit.font = UIFont::systemFont(kUnitFontSize, UIFontWeight::semibold);
            unit.foregroundColor = UIColor::label();
            const TextLayout layout(NSAttributedString(column.unit, unit), {});
            layout.draw(*context,
                        {frames[c].midX() + kBandInset / 2, area.midY() - layout.size().height / 2});
        }
    }
}

}  // namespace ui
