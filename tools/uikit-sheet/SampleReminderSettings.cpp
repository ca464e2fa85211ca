/*
 * Supplies a reminder settings screen filled with sample content. The factory function creates a
 * controller that owns its section source, and on load the controller sets that source as its
 * delegate before running the base controller's own loading. The sections are built afresh on each
 * request, so nothing here stores a user's changes.
 */
#include "SampleReminderSettings.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/RemindersContent/RemindersContentViewController.hpp"
#include "foundation/Calendar.hpp"

namespace zova {

namespace {

struct SampleSections : RemindersContentViewControllerDelegate {
    std::vector<ReminderSettingsSectionContent> reminderSettingsSections() const override {
        const auto calendar = foundation::Calendar::current();
        // Takes the day from now() and replaces the time, so at(21) is today at 21:00 in the
        // current calendar.
        const auto at = [&](int hour) {
            return calendar.dateBySettingHour(hour, 0, 0, foundation::Date::now());
        };
        using Switch = TableTitleSwitchView::ConfigurationModel;
        using Time = TableTitlePickerView::ConfigurationModel;
        using Stepper = TableTitleStepperView::ConfigurationModel;
        // Section ids differ from one another: the lone switch sits in "affirmationsSwitch",
        // because "affirmations" is the id of the section after it. The stepper's title is already
        // formatted with 3, so that number must agree with its value; the unformatted string goes
        // along as the format.
        return {
            {{"daily", localized("reminders_dailyMeditation"),
              localized("reminders_dailyMeditation_subtitle")},
             {{Time{.id = "dailyTime", .title = localized("reminders_timeForMeditation"), .time = at(8)}},
              {Switch{
                  .id = "calendar", .title = localized("reminders_addToCalendar"), .separatorOn = true}}}},
            {{"affirmationsSwitch"},
             {{Switch{
                 .id = "affirmations", .title = localized("reminders_affirmations"), .switchOn = true}}}},
            {{"affirmations", localized("reminders_affirmations"),
              localized("reminders_affirmations_subtitle")},
             {{Stepper{.id = "perDay",
                       .title = localized("reminders_perDay", 3),
                       .value = 3,
                       .format = localized("reminders_perDay")}},
              {Time{
                  .id = "start", .title = localized("reminders_start"), .time = at(9), .separatorOn = true}},
              {Time{.id = "finish",
                    .title = localized("reminders_finish"),
                    .time = at(21),
                    .separatorOn = true}}}},
        };
    }
};

// Keeps the sample delegate as long as the screen.
class SampleReminderSettingsController : public RemindersContentViewController {
public:
    // A sample without the app's services: no account, no debug log.
    SampleReminderSettingsController() : RemindersContentViewController(ScreenServices{}) {}
    // The delegate is set before the base class loads, so the sections are available to it from
    // the start. The background comes after, so that this colour is the one that stays.
    void viewDidLoad() override {
        delegate = sections_;
        RemindersContentViewController::viewDidLoad();
        view()->setBackgroundColor(Palette::screenBackground());
    }

private:
    std::shared_ptr<SampleSections> sections_ = std::make_shared<SampleSections>();
};

}  // namespace

std::shared_ptr<ui::UIViewController> makeSampleReminderSettingsScreen() {
    return std::make_shared<SampleReminderSettingsController>();
}

}  // namespace zova
