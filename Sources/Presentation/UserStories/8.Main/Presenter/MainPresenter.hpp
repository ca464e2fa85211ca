#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/UserStories/8.Main/Presenter/GreetingModel.hpp"
#include "Services/LanguageUpdater/ILanguageUpdater.hpp"

namespace zova {

// What the presenter shows on the main screen.
class IMainView {
public:
    virtual ~IMainView() = default;
    virtual void configureHeader(const GreetingModel& model) = 0;
};

// Where the main screen's header actions go.
class IMainRouter {
public:
    virtual ~IMainRouter() = default;
    virtual void showShareGift() = 0;
    virtual void showSignIn() = 0;
};

class MainPresenter;

// Carries the header's taps back to the presenter (held weakly both ways).
class MainHeaderFactory {
public:
    std::weak_ptr<MainPresenter> output;
    void textTapped() const;
    void giftTapped() const;
};

// Drives the main screen: keeps the greeting header current (also across a language change),
// starts the catalogue fetch while the content store is empty, and handles the header's sign-in
// and gift actions.
class MainPresenter : public LanguageUpdaterDelegate, public std::enable_shared_from_this<MainPresenter> {
public:
    struct Dependencies {
        // The hour of the day now (0-23), by the device calendar.
        std::function<int()> currentHour;
        // The localised text of a key.
        std::function<std::string(std::string_view)> localized;
        // The signed-in account's name; none when it has none.
        std::function<std::optional<std::string>()> userName;
        // True when a user with a real (not anonymous) account is signed in.
        std::function<bool()> signedInWithAccount;
        // Whether the account may share gifts now.
        std::function<bool()> giftSharingAvailable;
        // Whether the content store holds cards.
        std::function<bool()> hasCards;
        // Whether the main-data fetch is under way, and starting it.
        std::function<bool()> mainDataFetchInProgress;
        std::function<void()> fetchMainData;
        // The listening-timestamp synchronisation (no completion).
        std::function<void()> syncListeningTimestamp;
        // Analytics "sharing_shown" with its two properties.
        std::function<void(const std::string& from, const std::string& type)> logSharingShown;
        std::function<void(const std::string&)> log;
        // Tells the presenter of language changes (it registers itself, held weakly); none: it
        // is not told.
        std::shared_ptr<ILanguageUpdater> languageUpdater;
    };

    MainPresenter(Dependencies dependencies, std::shared_ptr<IMainRouter> router,
                  std::shared_ptr<MainHeaderFactory> headerFactory);
    static std::shared_ptr<MainPresenter> make(Dependencies dependencies, std::shared_ptr<IMainRouter> router,
                                               std::shared_ptr<MainHeaderFactory> headerFactory);

    std::weak_ptr<IMainView> view;

    void viewDidLoad() { rebuildHeader(); }
    void viewWillAppear() { checkContent(); }
    void viewDidAppear() { rebuildHeader(); }
    // After the app became active: syncs the listening timestamp when the catalogue is there.
    void refreshContent();
    // The account or the language changed, or the gift state moved: the header follows.
    void accountDidChange() { rebuildHeader(); }
    void languageDidChange();
    void languageDidUpdate() override { languageDidChange(); }
    void giftSharingStateDidChange() { rebuildHeader(); }

    void openSignIn();
    void openGiftSharing();
    void rebuildHeader();
    bool languageChanged() const { return languageChanged_; }

private:
    void checkContent();

    Dependencies dependencies_;
    std::shared_ptr<IMainRouter> router_;
    std::shared_ptr<MainHeaderFactory> headerFactory_;
    bool languageChanged_ = false;
};

}  // namespace zova
