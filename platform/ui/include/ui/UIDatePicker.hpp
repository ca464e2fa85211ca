#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Calendar.hpp"
#include "foundation/Date.hpp"
#include "foundation/Locale.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIScrollEvent.hpp"

namespace ui {

enum class UIDatePickerMode { time, date, dateAndTime, countDownTimer };
enum class UIDatePickerStyle { automatic, wheels, compact, inline_ };

// Picks a time of day or a count-down duration on drawn wheels: each column scrolls with a
// vertical drag and settles on the nearest row, or moves to a tapped row; every settled change
// sends valueChanged. Hours follow the locale's 12- or 24-hour clock. The compact style shows
// the value in a rounded field; tapping it opens wheels in a panel over the window, closed by a
// tap outside it. A mouse wheel or trackpad over a column turns it: a notch moves one row, a
// trackpad one row per row height travelled.
class UIDatePicker : public UIControl, public UIScrollEventHandling {
public:
    static constexpr CGFloat rowHeight = 32;
    static constexpr CGSize wheelsSize{320, 216};
    static constexpr CGSize compactSize{88, 34};
    static constexpr double minimumCountDownDuration = 60;

    explicit UIDatePicker(const CGRect& frame = {});
    ~UIDatePicker() override;
    static std::shared_ptr<UIDatePicker> make(const CGRect& frame = {}) {
        return std::make_shared<UIDatePicker>(frame);
    }

    UIDatePickerMode datePickerMode() const { return mode_; }
    void setDatePickerMode(UIDatePickerMode mode);
    UIDatePickerStyle preferredDatePickerStyle() const { return style_; }
    void setPreferredDatePickerStyle(UIDatePickerStyle style);
    UIDatePickerStyle datePickerStyle() const;
    foundation::Date date() const { return date_; }
    void setDate(foundation::Date date, bool animated = false);
    // Seconds, whole minutes of the interval, at least one minute.
    double countDownDuration() const { return countDown_; }
    void setCountDownDuration(double seconds);
    // 1…30, dividing 60; anything else is taken as 1.
    int minuteInterval() const { return minuteInterval_; }
    void setMinuteInterval(int interval);
    const foundation::Calendar& calendar() const { return calendar_; }
    void setCalendar(foundation::Calendar calendar);
    const foundation::Locale& locale() const { return locale_; }
    void setLocale(foundation::Locale locale);
    std::optional<foundation::Date> minimumDate;
    std::optional<foundation::Date> maximumDate;

    // The wheels as shown: each column's rows and the selected one.
    struct Column {
        std::vector<std::string> rows;
        std::size_t selected = 0;
        std::string unit;  // "hours", "min" in count-down mode
    };
    std::vector<Column> columns() const;
    // Frames of the columns within `bounds` (wheels styles).
    std::vector<CGRect> columnFrames() const;
    // Moves a column to a row, as settling a wheel there does (sends valueChanged on change).
    void selectRow(std::size_t column, std::size_t row);

    // The compact style's panel of wheels, while it is open.
    std::shared_ptr<UIDatePicker> presentedWheels() const { return wheels_.lock(); }
    void dismissWheels();

    bool beginTracking(const UITouch& touch, const UIEvent& event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent& event) override;
    bool continueTracking(const UITouch& touch, const UIEvent& event) override;
    void endTracking(const UITouch* touch, const UIEvent* event) override;
    void cancelTracking(const UIEvent* event) override;

    // UIScrollEventHandling
    bool handleScrollEvent(const UIScrollEvent& event) override;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize) const override { return intrinsicContentSize(); }
    void draw(const CGRect& rect) override;
    void tintColorDidChange() override { setNeedsDisplay(); }

private:
    UIDatePickerMode mode_ = UIDatePickerMode::dateAndTime;
    UIDatePickerStyle style_ = UIDatePickerStyle::automatic;
    foundation::Date date_;
    double countDown_ = 0;
    int minuteInterval_ = 1;
    foundation::Calendar calendar_ = foundation::Calendar::current();
    foundation::Locale locale_ = foundation::Locale::current();
    // The column being dragged, where the finger started and how far the wheel has moved.
    std::optional<std::size_t> dragColumn_;
    CGFloat dragStartY_ = 0;
    CGFloat dragOffset_ = 0;
    // The column a wheel gesture turns and the trackpad travel not yet turned into rows.
    std::optional<std::size_t> wheelColumn_;
    CGFloat wheelTravel_ = 0;
    // The compact style's panel: the full-window layer that closes it, and the wheels in it.
    std::weak_ptr<UIView> overlay_;
    std::weak_ptr<UIDatePicker> wheels_;

    void presentWheels();

    bool uses12HourClock() const;
    std::string amPmSymbol(bool pm) const;
    void applySelection(std::size_t column, std::size_t row);
};

}  // namespace ui
