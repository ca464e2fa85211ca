/*
 * Drives a UIDatePicker by touch, mouse wheel, trackpad and direct row selection, then checks the
 * date or duration, the columns shown and the number of valueChanged events. The fixture puts a
 * wheels-style picker with a 24-hour locale in a window; each picker test sets the mode first,
 * since that decides the columns. Column frames are converted to window coordinates before touches
 * and scroll events are aimed at them. The last test checks the log shared by the feedback
 * generators.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UIDatePicker.hpp"
#include "ui/UIFeedbackGenerator.hpp"
#include "ui/UIImpactFeedbackGenerator.hpp"
#include "ui/UINotificationFeedbackGenerator.hpp"
#include "ui/UISelectionFeedbackGenerator.hpp"
#include "ui/UIWindow.hpp"

namespace {

using namespace ui;

struct PickerFixture : ::testing::Test {
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<UIDatePicker> picker = UIDatePicker::make();
    // Counts valueChanged events. Tests expect 1 after a single user action, so setting the date
    // or duration from code must not add to it.
    int changes = 0;

    void SetUp() override {
        picker->setPreferredDatePickerStyle(UIDatePickerStyle::wheels);
        picker->setFrame({{35, 100}, UIDatePicker::wheelsSize});
        picker->setLocale(foundation::Locale("en_GB"));
        picker->setCalendar(foundation::Calendar::current());
        window->addSubview(picker);
        picker->addTarget([this](UIControl&) { ++changes; }, UIControlEvents::valueChanged);
    }
};

TEST_F(PickerFixture, CountDownWheelsStepByTheMinuteInterval) {
    picker->setDatePickerMode(UIDatePickerMode::countDownTimer);
    picker->setMinuteInterval(5);
    // 1540 seconds is cut down to whole five-minute steps, giving 1500. The wheel likewise has 60
    // / 5 = 12 rows.
    picker->setCountDownDuration(25 * 60 + 40);
    EXPECT_EQ(picker->countDownDuration(), 25 * 60) << "whole intervals";
    auto columns = picker->columns();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1].rows.size(), 12u);
    EXPECT_EQ(columns[1].unit, "min");
    EXPECT_EQ(columns[1].rows[columns[1].selected], "25");

    // Drag the minutes wheel up two rows: 35 minutes.
    const CGRect minutes = picker->convert(picker->columnFrames()[1], nullptr);
    TouchDriver driver(window);
    // Dragging up by two rows brings later rows to the centre: 25 + 2 * 5 = 35. The whole drag
    // sends one change, however many rows pass.
    driver.drag({minutes.midX(), minutes.midY()},
                {minutes.midX(), minutes.midY() - 2 * UIDatePicker::rowHeight}, 0.3, 6);
    EXPECT_EQ(picker->countDownDuration(), 35 * 60);
    EXPECT_EQ(changes, 1);

    picker->setCountDownDuration(0);
    EXPECT_EQ(picker->countDownDuration(), UIDatePicker::minimumCountDownDuration);
    picker->setMinuteInterval(7);  // does not divide an hour
    // An interval that does not divide 60 falls back to 1, not to the previous 5.
    EXPECT_EQ(picker->minuteInterval(), 1);
}

// The wheel or trackpad over a column turns it; over no column it is left to the views below.
TEST_F(PickerFixture, TheMouseWheelAndTrackpadTurnTheColumnUnderThePointer) {
    picker->setDatePickerMode(UIDatePickerMode::countDownTimer);
    picker->setMinuteInterval(5);
    const CGRect minutes = picker->convert(picker->columnFrames()[1], nullptr);
    struct Case {
        const char* name;
        std::vector<double> deltas;
        bool precise;
        double expectedMinutes;
    };
    // Every case starts at 25 minutes with 5 to a row, and a mouse notch turns one row. Trackpad
    // distances add up across events and only whole rows count: 1 + 1.5 rows turn two and give 35,
    // while 0.6 of a row leaves 25. Twelve notches up from row 5 would pass row 0, so the wheel
    // stops there.
    const Case cases[] = {
        {"two notches down", {UIScrollEvent::pointsPerLine, UIScrollEvent::pointsPerLine}, false, 35},
        {"one notch up", {-UIScrollEvent::pointsPerLine}, false, 20},
        {"trackpad, two and a half rows", {UIDatePicker::rowHeight, UIDatePicker::rowHeight * 1.5}, true, 35},
        {"trackpad, less than a row", {UIDatePicker::rowHeight * 0.6}, true, 25},
        {"far past the first row", std::vector<double>(12, -UIScrollEvent::pointsPerLine), false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        picker->setCountDownDuration(25 * 60);
        for (std::size_t i = 0; i < c.deltas.size(); ++i) {
            UIScrollEvent event;
            // A scroll is began, then changed for each further delta; the ended event below closes
            // it before the result is read and the next case starts.
            event.phase = i == 0 ? UIScrollEventPhase::began : UIScrollEventPhase::changed;
            event.location = {minutes.midX(), minutes.midY()};
            event.delta = {0, c.deltas[i]};
            event.isPrecise = c.precise;
            event.window = window;
            EXPECT_TRUE(picker->handleScrollEvent(event));
        }
        UIScrollEvent ended;
        ended.phase = UIScrollEventPhase::ended;
        ended.window = window;
        picker->handleScrollEvent(ended);
        // Stopping at zero minutes gives the minimum duration, so the expected value is raised to
        // that minimum too.
        EXPECT_EQ(picker->countDownDuration(),
                  std::max(c.expectedMinutes * 60, UIDatePicker::minimumCountDownDuration));
    }
    UIScrollEvent outside;
    outside.phase = UIScrollEventPhase::began;
    outside.location = {picker->frame().midX(), picker->frame().maxY() + 40};
    outside.delta = {0, UIScrollEvent::pointsPerLine};
    outside.window = window;
    EXPECT_FALSE(picker->handleScrollEvent(outside)) << "not over a column";
}

TEST_F(PickerFixture, TimeWheelsSetTheDateAndTapsMoveToARow) {
    picker->setDatePickerMode(UIDatePickerMode::time);
    const auto& calendar = picker->calendar();
    picker->setDate(*calendar.dateBySettingHour(21, 17, 0, time.clock().date()));
    auto columns = picker->columns();
    ASSERT_EQ(columns.size(), 2u) << "a 24-hour locale has no AM/PM wheel";
    EXPECT_EQ(columns[0].rows[columns[0].selected], "21");

    const CGRect hours = picker->convert(picker->columnFrames()[0], nullptr);
    // A tap one row beneath the centre selects that row, so 21 becomes 22 while the minutes stay
    // at 17.
    TouchDriver(window).tap({hours.midX(), hours.midY() + UIDatePicker::rowHeight});  // the row below
    EXPECT_EQ(calendar.component(foundation::CalendarComponent::hour, picker->date()), 22);
    EXPECT_EQ(calendar.component(foundation::CalendarComponent::minute, picker->date()), 17);
    EXPECT_EQ(changes, 1);

    picker->setLocale(foundation::Locale("en_US"));
    // The earlier columns are a copy with two wheels and must be read again. 22:17 now shows as 10
    // with PM, and row 0 of the third wheel turns it into 10 in the morning.
    columns = picker->columns();
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].rows[columns[0].selected], "10");
    EXPECT_EQ(columns[2].selected, 1u) << "PM";
    picker->selectRow(2, 0);
    EXPECT_EQ(calendar.component(foundation::CalendarComponent::hour, picker->date()), 10);
}

// A locale's clock has an AM/PM wheel only when its hour letter is a 12-hour one; quoted
// literals such as German "HH 'Uhr'" or French "HH 'h'" hold no hour letter.
TEST_F(PickerFixture, TheClockWheelsFollowTheLocalesHourCycle) {
    picker->setDatePickerMode(UIDatePickerMode::time);
    struct Case {
        const char* locale;
        std::size_t wheels;
    };
    for (const Case c : {Case{"en_US", 3}, Case{"en_GB", 2}, Case{"de_DE", 2}, Case{"fr_FR", 2},
                         Case{"ja_JP", 2}, Case{"ru_RU", 2}, Case{"pt_BR", 2}, Case{"nl_NL", 2}}) {
        picker->setLocale(foundation::Locale(c.locale));
        EXPECT_EQ(picker->columns().size(), c.wheels) << c.locale;
    }
}

TEST_F(PickerFixture, TheCountDownHourUnitIsSingularForOneHour) {
    picker->setDatePickerMode(UIDatePickerMode::countDownTimer);
    for (const auto& [hours, unit] : {std::pair{0, "hours"}, std::pair{1, "hour"}, std::pair{2, "hours"}}) {
        // The extra 600 seconds keep the zero-hour case away from a zero duration, which would be
        // raised to the minimum.
        picker->setCountDownDuration(hours * 3600 + 600);
        EXPECT_EQ(picker->columns()[0].unit, unit) << hours;
    }
}

TEST_F(PickerFixture, CompactStyleOpensWheelsUntilATapOutside) {
    picker->setDatePickerMode(UIDatePickerMode::time);
    picker->setPreferredDatePickerStyle(UIDatePickerStyle::compact);
    picker->setFrame({{20, 100}, UIDatePicker::compactSize});
    const auto& calendar = picker->calendar();
    picker->setDate(*calendar.dateBySettingHour(7, 30, 0, time.clock().date()));
    TouchDriver driver(window);
    driver.tap({40, 117});
    auto wheels = picker->presentedWheels();
    ASSERT_NE(wheels, nullptr);
    EXPECT_EQ(wheels->window(), window);
    // The panel must open below the compact field, whose top is at 100.
    EXPECT_GE(wheels->convert(wheels->bounds(), nullptr).minY(), 100 + UIDatePicker::compactSize.height);

    wheels->selectRow(0, 9);  // 09
    // The panel's wheels write through to the picker, which sends the change itself.
    EXPECT_EQ(calendar.component(foundation::CalendarComponent::hour, picker->date()), 9);
    EXPECT_EQ(changes, 1);

    driver.tap({380, 800});  // outside the panel
    EXPECT_EQ(picker->presentedWheels(), nullptr);
    EXPECT_EQ(wheels->window(), nullptr);
}

TEST(UIFeedbackGenerator, RecordsWhatWasAskedFor) {
    // The log is static and shared by the generators, so events of earlier tests have to go first.
    UIFeedbackGenerator::clearRecordedEvents();
    UIImpactFeedbackGenerator impact(UIImpactFeedbackGenerator::FeedbackStyle::soft);
    impact.prepare();
    impact.impactOccurred(3);
    UINotificationFeedbackGenerator().notificationOccurred(
        UINotificationFeedbackGenerator::FeedbackType::error);
    UISelectionFeedbackGenerator().selectionChanged();
    // The impact's intensity of 3 is recorded as 1.
    const std::vector<UIFeedbackGenerator::Event> expected{
        {"prepare", "", 1}, {"impact", "soft", 1}, {"notification", "error", 1}, {"selection", "", 1}};
    EXPECT_EQ(UIFeedbackGenerator::recordedEvents(), expected);
}

}  // namespace
