#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Locator/LocatorEntry.hpp"
#include "Core/Runtime/DelegateList.hpp"
#include "Services/LanguageUpdater/ILanguageUpdater.hpp"

namespace vendors {
class Lokalise;
}

namespace zova {

// The one place through which the interface language changes while the app runs. Made, it
// connects the over-the-air strings service, which from then on answers the app's text
// lookups. A change stores the choice, points the strings at the new locale, syncs the language
// to the account and then, on a later main-queue turn, tells every live delegate; meanwhile the
// helper reloads the content, after which the caller's completion runs, the loader (when shown)
// is hidden and the reminders, whose texts are localised, are rescheduled. Main thread only.
class LanguageUpdater : public ILanguageUpdater, public std::enable_shared_from_this<LanguageUpdater> {
public:
    struct Dependencies {
        // The strings service; the shared one when none.
        std::shared_ptr<vendors::Lokalise> strings;
        // Deployment settings (the token is a secret: never logged or shown).
        std::string projectID;
        std::string accessToken;
        // Makes the language current; `AppConfiguration::setLanguage` when none.
        std::function<void(Language)> storeLanguage;
        // Writes the language to the signed-in account; calls back whatever the outcome. None:
        // the change goes on at once.
        std::function<void(std::function<void()>)> syncAccountLanguage;
        std::function<void()> showWindowLoader;
        std::function<void()> hideWindowLoader;
        // Reschedules the local reminders, forced.
        std::function<void()> rescheduleReminders;
    };

    // The app's one updater is the locator's shared answer (`resolve<LanguageUpdater>()`),
    // made by the composition root.
    static std::shared_ptr<LanguageUpdater> make(Dependencies dependencies);
    explicit LanguageUpdater(Dependencies dependencies);

    std::weak_ptr<LanguageHelperDelegate> helperDelegate;

    void addDelegate(const std::shared_ptr<LanguageUpdaterDelegate>& delegate) override;
    void setLanguage(Language language, bool showLoader, std::function<void()> completion = {}) override;

private:
    Dependencies dependencies_;
    DelegateList<LanguageUpdaterDelegate> delegates_;

    void connectStrings();
    void finishChange(bool showedLoader, std::function<void()> completion);
};

template <>
struct LocatorEntry<LanguageUpdater> {
    static constexpr std::string_view name = "LanguageUpdater";
};

}  // namespace zova
