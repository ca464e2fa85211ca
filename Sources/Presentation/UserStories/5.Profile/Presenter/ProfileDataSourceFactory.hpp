#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Settings/Language.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfileSectionData.hpp"
#include "Services/NotificationsManager/ReminderStatus.hpp"
#include "foundation/DateFormatter.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/NumberFormatter.hpp"

namespace zova {

// Told when the user flips the health-store switch.
class IProfileDataSourceFactoryOutput {
public:
    virtual ~IProfileDataSourceFactoryOutput() = default;
    virtual void didSwitchHealthKitSync(bool isOn) = 0;
};

// What one build of the profile list is made from.
struct ProfileInputs {
    std::optional<std::string> name;
    std::int64_t secondsListened = 0;
    std::int64_t sessionsCount = 0;
    std::int64_t daysInARow = 0;
    MeditationRemindersStatus meditationReminders;
    AffirmationRemindersStatus affirmationReminders;
    bool isHealthDataAvailable = false;
    bool isHealthKitSyncEnabled = false;
    // The language or locale changed: the formatters are made again.
    bool refreshFormatters = false;
};

// Turns the figures and switches the profile presenter gathers into the profile tab's ordered
// sections: statistics, the calendar card, the account group, the settings group, the contact
// group and the about link. Builds run on the factory's own serial queue (the formatters are
// touched only there).
class ProfileDataSourceFactory : public std::enable_shared_from_this<ProfileDataSourceFactory> {
public:
    struct Dependencies {
        // No signed-in user, or an anonymous one.
        std::function<bool()> isAnonymous;
        // The gift-sharing state's current value.
        std::function<bool()> isSharingAvailable;
        std::function<Language()> currentLanguage;
    };

    static std::shared_ptr<ProfileDataSourceFactory> make(Dependencies dependencies);
    explicit ProfileDataSourceFactory(Dependencies dependencies);

    std::weak_ptr<IProfileDataSourceFactoryOutput> output;

    const std::shared_ptr<foundation::DispatchQueue>& backgroundQueue();
    std::vector<ProfileSectionData> makeSections(const ProfileInputs& inputs);

    // The language named in itself and capitalised ("Deutsch", "日本語"); none when the locale
    // gives no name.
    static std::optional<std::string> languageName(Language language);

private:
    Dependencies dependencies_;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::optional<foundation::DateFormatter> timeFormatter_;
    std::optional<foundation::NumberFormatter> numberFormatter_;

    void makeFormatters(bool refresh);
    std::string figureText(std::int64_t figure) const;
    std::vector<ProfileFeedItem> statsItems(const ProfileInputs& inputs) const;
    std::vector<ProfileFeedItem> accountItems() const;
    std::vector<ProfileFeedItem> settingsItems(const ProfileInputs& inputs);
    std::string reminderSummary(const ProfileInputs& inputs) const;
    ProfileFeedItem healthItem(const ProfileInputs& inputs);
};

}  // namespace zova
