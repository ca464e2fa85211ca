#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/12.Reminders/Controller/RemindersCoordinator.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The overview's side: told when the reminders flow changed the daily reminder.
class IMeditationOverviewReminderPresenterDelegate {
public:
    virtual ~IMeditationOverviewReminderPresenterDelegate() = default;
    virtual void reminderDidChange() = 0;
};

// What the offer shows: the invitation, or the daily reminder's time once one is set.
struct ReminderOfferModel {
    std::string title;
    std::string subtitle;
    std::string button;
    friend bool operator==(const ReminderOfferModel&, const ReminderOfferModel&) = default;
};

class IMeditationOverviewReminderView {
public:
    virtual ~IMeditationOverviewReminderView() = default;
    virtual void show(const ReminderOfferModel& model) = 0;
};

// The reminder offer after a session: its button opens the reminders flow (dropping one still
// held); when the flow closes the offer reads the daily reminder again and, if it changed, tells
// the overview.
class MeditationOverviewReminderPresenter final
    : public RemindersCoordinatorDelegate,
      public std::enable_shared_from_this<MeditationOverviewReminderPresenter> {
public:
    struct Dependencies {
        // Starts the reminders flow with this delegate; nothing opens once the overview is gone.
        std::function<void(std::weak_ptr<RemindersCoordinatorDelegate>)> openReminders;
        // Lets go of the running flow.
        std::function<void()> releaseReminders;
        // The daily reminder's time; none while it is off.
        std::function<std::optional<foundation::Date>()> dailyReminderTime;
        // The time of day as the app's language writes it.
        std::function<std::string(foundation::Date)> timeText;
    };

    explicit MeditationOverviewReminderPresenter(Dependencies dependencies)
        : dependencies_(std::move(dependencies)) {}

    std::weak_ptr<IMeditationOverviewReminderView> view;
    std::weak_ptr<IMeditationOverviewReminderPresenterDelegate> delegate;

    void viewDidLoad();
    void openReminders();
    void remindersCoordinatorDidClose() override;

    ReminderOfferModel model() const;

private:
    Dependencies dependencies_;
    std::optional<foundation::Date> shownTime_;

    std::optional<foundation::Date> readTime() const;
};

}  // namespace zova
