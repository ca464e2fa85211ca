/*
 * Builds the sign-in module as one connected graph: presenter, validator, controller and
 * navigation controller. The presenter comes first because the controller takes it as a
 * dependency; the links back from validator and presenter are set once both ends exist. The flow
 * and the current value settle the presenter's first state before a view can load.
 */
#include "Presentation/UserStories/13.Login/Controller/LoginAssembly.hpp"

#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/NavigationBar/PassThroughNavigationBar.hpp"
#include "ui/UINavigationBar.hpp"

namespace zova {

LoginAssembly::Module LoginAssembly::build(LoginAssemblyState flow, std::string from,
                                           std::function<void(const LoginOutputEvent&)> output,
                                           Dependencies dependencies, std::optional<std::string> current) {
    auto validator = std::make_shared<LoginFormsValidator>();
    // The update closure is needed to make the presenter, so it cannot capture it yet. It captures
    // this slot, filled right after `make`, and the slot is weak because the presenter's own
    // dependencies hold the closure.
    auto holder = std::make_shared<std::weak_ptr<LoginPresenter>>();
    LoginPresenter::Dependencies presenterDependencies{
        .metrics = dependencies.metrics,
        .userSettings = dependencies.userSettings,
        .hideWindowLoader = dependencies.hideWindowLoader,
        .signInAnonymously = dependencies.signInAnonymously,
        .updateForms =
            [holder](const LoginState& state, bool) {
                if (auto presenter = holder->lock()) presenter->update(state);
            },
        .debugLine = dependencies.debugLine,
    };
    auto presenter = LoginPresenter::make(std::move(presenterDependencies));
    *holder = presenter;
    presenter->assemblyState = flow;
    presenter->from = std::move(from);
    presenter->auth = dependencies.auth;
    presenter->formsValidator = validator;
    presenter->loginFormsValidator = validator;
    // `flow` is used twice, as the presenter's assembly state and to pick the first state;
    // `current` is used only here, so it can be moved.
    presenter->state = firstLoginState(flow, std::move(current));
    auto controller = LoginViewController::make({
        .presenter = presenter,
        .output = std::move(output),
        .showWindowLoader = dependencies.showWindowLoader,
        .hideWindowLoader = dependencies.hideWindowLoader,
        .showError = dependencies.showError,
        .accountName = dependencies.accountName,
        .accountEmail = dependencies.accountEmail,
        .accountPhone = dependencies.accountPhone,
        .language = dependencies.language,
        .termsOfUseURL = dependencies.termsOfUseURL,
        .privacyPolicyURL = dependencies.privacyPolicyURL,
        .openLink = dependencies.openLink,
        .passwordReset = dependencies.passwordReset,
    });
    presenter->view = controller;
    presenter->screen = controller;
    validator->output = presenter;
    auto navigation = std::make_shared<NavigationController>([] { return PassThroughNavigationBar::make(); });
    const auto& bar = navigation->navigationBar();
    bar->setStandardAppearance(transparentScrollEdgeNavigationBarAppearance());
    bar->setScrollEdgeAppearance(transparentScrollEdgeNavigationBarAppearance());
    // This comes after the wiring because the controller's `viewDidLoad` calls the presenter,
    // which by then needs its state, view and screen.
    navigation->setViewControllers({controller});
    return {navigation, controller, presenter};
}

}  // namespace zova
