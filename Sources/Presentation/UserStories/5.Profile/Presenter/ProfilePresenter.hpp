#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Presentation/UserStories/26.Account/Presenter/IAccountPresenterDelegate.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/IProfileRouter.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/IProfileView.hpp"
#include "Presentation/UserStories/5.Profile/Presenter/ProfileDataSourceFactory.hpp"
#include "Services/LanguageUpdater/ILanguageUpdater.hpp"
#include "Services/UserAccountUpdater/IUserAccountUpdater.hpp"

namespace zova {

// The profile tab's presenter: gathers the figures and switches, has the sections built on the
// factory's queue and hands them to the list, opens what a row leads to, and rebuilds when the
// account data, the language or the gift-sharing state change. Main thread.
class ProfilePresenter : public IProfileDataSourceFactoryOutput,
                         public IAccountPresenterDelegate,
                         public LanguageUpdaterDelegate,
                         public UserAccountUpdaterDelegate,
                         public std::enable_shared_from_this<ProfilePresenter> {
public:
    enum class State { empty, loading, data, update };

    struct Dependencies {
        std::shared_ptr<IProfileRouter> router;
        std::shared_ptr<ProfileDataSourceFactory> factory;
        // The figures, reminders and switches of one build (its formatter flag is the presenter's).
        std::function<ProfileInputs()> readInputs;
        // The signed-in account's display name (none for an anonymous user).
        std::function<std::optional<std::string>()> accountName;
        // No signed-in user, or an anonymous one.
        std::function<bool()> isAnonymous;
        // Whether the current user is anonymous; none when there is no current user.
        std::function<std::optional<bool>()> currentUserAnonymity;
        // Reloads the current user from the server; `done` runs on the main queue, error or not.
        std::function<void(std::function<void()> done)> reloadUser;
        // The health-store switch moved; `reload` is called after every change that was stored.
        std::function<void(bool isOn, std::function<void()> reload)> switchHealthSync;
        std::function<void(const std::string&)> breadcrumb;
        using Properties = std::map<std::string, std::string>;
        std::function<void(const std::string& event, const Properties& properties)> logEvent;
        // Calls the handler on every later change of the gift-sharing state.
        std::function<void(std::function<void()>)> observeGiftSharing;
        std::shared_ptr<IUserAccountUpdater> accountUpdater;
        std::shared_ptr<ILanguageUpdater> languageUpdater;
    };

    static std::shared_ptr<ProfilePresenter> make(Dependencies dependencies);
    explicit ProfilePresenter(Dependencies dependencies);

    std::weak_ptr<IProfileView> view;

    State state() const { return state_; }
    const std::vector<ProfileSectionData>& dataSections() const { return dataSections_; }
    const std::shared_ptr<IProfileRouter>& router() const { return dependencies_.router; }

    void viewDidLoad() { reload(); }
    void viewDidAppear();
    void didSelect(const ProfileFeedItem& item);
    void reload();

    void didSwitchHealthKitSync(bool isOn) override;
    void accountDidSignOut() override;
    void languageDidUpdate() override;
    void appDataSourceDidUpdate(const std::optional<foundation::Error>&) override { reload(); }

private:
    void start();
    void load();
    void apply();

    Dependencies dependencies_;
    State state_ = State::empty;
    std::vector<ProfileSectionData> dataSections_;
    bool refreshFormatters_ = false;
    bool started_ = false;
};

}  // namespace zova
