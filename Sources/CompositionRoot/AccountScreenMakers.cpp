/*
 * Assembles the account screen around an authentication service made just for it.
 * presenterDependencies turns that service, the locator's objects and the local helpers into
 * closures; makeAccountScreen gives them to AccountAssembly and then sets the finished presenter
 * as the service's delegate. The presenter's closures keep the service alive, not the other way
 * round. The login and sign-up modules are presented over whichever controller is on top when they
 * are asked for.
 */
#include "CompositionRoot/AccountScreenMakers.hpp"

#include <algorithm>

#include "CompositionRoot/AccountMakers.hpp"
#include "CompositionRoot/LoginMakers.hpp"
#include "CompositionRoot/ScreenServicesMakers.hpp"
#include "Core/Locator/Locator.hpp"
#include "Core/Settings/UserSettings.hpp"
#include "Presentation/AppShell/Base/Controllers/ControllerTree.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/SharedElements/WindowLoader/WindowLoader.hpp"
#include "Presentation/UserStories/26.Account/Controller/AccountAssembly.hpp"
#include "Presentation/UserStories/26.Account/Controller/AccountConfirmations.hpp"
#include "Services/AuthService/AuthService.hpp"
#include "Services/MetricsManager/MetricsManager.hpp"
#include "Services/QuillonService/IQuillonService.hpp"
#include "Services/UserAccountService/UserAccountService.hpp"
#include "Services/UserAccountUpdater/UserAccountUpdater.hpp"
#include "cloud/Auth.hpp"
#include "cloud/Crashlytics.hpp"
#include "cloud/Keychain.hpp"
#include "cloud/User.hpp"

namespace zova {
namespace {

constexpr std::string_view kBackendChoiceKey = "useNewBackendInsteadOfLegacyV2";

// Reads everything anew on each call. Both "nobody signed in" and "signed in anonymously" come
// back as empty, so the caller cannot tell them apart from this result.
std::optional<AccountFields> readAccount() {
    auto service = Locator::shared().resolve<UserAccountService>();
    const auto user = cloud::Auth::auth()->currentUser();
    if (!user || service->isAnonymous()) return std::nullopt;
    // The whole list is searched, so an account that joins e-mail with another provider still
    // counts as having e-mail.
    const auto providers = service->authProviders();
    return AccountFields{
        .name = user->displayName(),
        .email = user->email(),
        .phoneNumber = user->phoneNumber(),
        .hasEmailProvider =
            std::ranges::find(providers, UserAccountService::AuthProvider::email) != providers.end(),
        .needsEmailVerification = Locator::shared().resolve<UserSettings>()->userNeedsEmailVerification(),
    };
}

// "+44 7700900123": the calling code apart from the national number; as stored when it is no
// international number.
std::string formatPhone(const std::string& stored) {
    const auto number = PhoneNumber::fromE164(stored);
    // A number that parses but has country code 0 is treated like one that does not parse: the
    // stored text comes back unchanged.
    if (!number || number->countryCode == 0) return stored;
    // Dropping the first character relies on the leading plus sign of the E.164 form.
    // "+447700900123" becomes "447700900123", the calling code takes 2 digits, and the parts are
    // joined as "+44 7700900123".
    const auto digits = stored.substr(1);
    const auto code = PhoneNumber::callingCodeLength(digits);
    return "+" + digits.substr(0, code) + " " + digits.substr(code);
}

void openLogin(LoginAssemblyState state, std::optional<std::string> current, std::function<void()> deleted) {
    auto from = currentTopViewController();
    // With no controller to present from, the module is not even made.
    if (!from) return;
    // The module starts from the signed-in account's own name and e-mail.
    (void)current;
    // Only a close whose reason is the account deletion calls the callback; other events and
    // closing reasons are ignored here. The callback may be empty, hence the test before the call.
    auto module =
        makeLoginModule(state, "account", [deleted = std::move(deleted)](const LoginOutputEvent& event) {
            if (event.kind == LoginOutputEvent::Kind::didClose &&
                event.reason.kind == LoginClosingReason::Kind::accauntDeletion && deleted)
                deleted();
        });
    from->present(module.navigationController, true);
}

void openSignUp() {
    auto from = currentTopViewController();
    if (!from) return;
    // The empty handler means that nothing here reacts to how the sign-up ends.
    auto module = makeLoginModule(LoginAssemblyState::defaultFlow, "profileAccountAnonymous", {});
    // Has to be set before presenting, since the presentation goes by this style.
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    from->present(module.navigationController, true);
}

AccountPresenter::Dependencies presenterDependencies(const std::shared_ptr<AuthService>& service) {
    // The strong capture in signOut is enough to keep the service alive as long as the presenter
    // holds its closures. The others use this weak copy, so they add no further owners.
    std::weak_ptr<AuthService> weak = service;
    AccountPresenter::Dependencies presenter;
    presenter.readAccount = readAccount;
    presenter.formatPhone = formatPhone;
    // The presenter keeps its own service alive through this closure; the service holds the
    // presenter only weakly, as its delegate.
    presenter.signOut = [service] { service->signOut(); };
    presenter.deleteAccount = [weak] {
        if (auto service = weak.lock())
            service->change(AccountChange{AccountChange::Kind::deleteAccount, std::nullopt, {}});
    };
    presenter.signInAnonymously = [weak] {
        (void)WindowLoader::showWindowLoader();
        // The sign-in goes straight to the cloud, and its result is then passed to the service
        // marked as anonymous. The answer comes through a callback, so the service is locked only
        // at that point and a pending sign-in does not prolong its life.
        cloud::Auth::auth()->signInAnonymously([weak](AuthService::SignInResult result) {
            if (auto service = weak.lock())
                service->handleSignInResult(std::move(result), AuthType::anonymous);
        });
    };
    presenter.confirmSignOut = presentSignOutConfirmation;
    presenter.confirmDeletion = presentDeletionConfirmation;
    presenter.openLogin = openLogin;
    presenter.openSignUp = openSignUp;
    presenter.track = [](const std::string& event, const AccountPresenter::Properties& properties) {
        vendors::Properties values;
        for (const auto& [key, value] : properties) values[key] = value;
        Locator::shared().resolve<MetricsManager>()->mixpanelMetric().track(event, values);
    };
    presenter.forgetBackendChoice = [] {
        // Best effort: without a keychain there is nothing to remove, and the outcome of the
        // removal is ignored.
        if (auto keychain =
                Locator::shared().resolve<IQuillonService>()->migrationFromLegacyToNewBackendKeychain())
            (void)keychain->remove(kBackendChoiceKey);
    };
    presenter.breadcrumb = [](const std::string& line) { cloud::Crashlytics::crashlytics()->log(line); };
    return presenter;
}

}  // namespace

std::shared_ptr<ui::UIViewController> makeAccountScreen(std::weak_ptr<IAccountPresenterDelegate> delegate) {
    // A separate service for this screen, so that the delegate set below does not take the place
    // of the application service's own.
    auto service = makeLoginAuthService();
    auto screen = AccountAssembly::build(
        {
            .presenter = presenterDependencies(service),
            .componentsFactory = ComponentsFactory::make(),
            .accountUpdater = Locator::shared().resolve<IUserAccountUpdater>(),
            .isPad = KitDevice::isPad(),
            .screen = makeScreenServices(),
        },
        std::move(delegate));
    // Has to come after the build: the presenter needs closures over the service, so it does not
    // exist until the service does.
    service->setDelegate(screen->presenter());
    return screen;
}

}  // namespace zova
