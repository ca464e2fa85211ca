#include "Presentation/UserStories/13.Login/Controller/AuthFlowCoordinator.hpp"

#include "ui/UIViewController.hpp"

namespace zova {

AuthFlowCoordinator::LoginOutput AuthFlowCoordinator::loginOutput(Output output) {
    return [output = std::move(output)](const LoginOutputEvent& event) {
        if (event.kind != LoginOutputEvent::Kind::didClose || !output) return;
        switch (event.reason.kind) {
            case LoginClosingReason::Kind::authSuccess:
                return output({OutputEvent::Kind::authSuccess, event.reason.isNewUser});
            case LoginClosingReason::Kind::accauntDeletion:
                return output({OutputEvent::Kind::deletedAccount});
            case LoginClosingReason::Kind::justClosing:
                return output({OutputEvent::Kind::closed});
        }
    };
}

void AuthFlowCoordinator::start(const std::shared_ptr<ui::UIViewController>& on, std::string from,
                                Output completion, const Dependencies& dependencies) {
    if (!on) return;
    const bool anonymous = !dependencies.isAnonymous || dependencies.isAnonymous();
    if (!anonymous) {
        if (completion) completion({OutputEvent::Kind::authSuccess, false});
        return;
    }
    if (!dependencies.makeModule) return;
    auto module = dependencies.makeModule(LoginAssemblyState::defaultFlow, std::move(from),
                                          loginOutput(std::move(completion)));
    if (!module.navigationController) return;
    module.navigationController->modalPresentationStyle = ui::UIModalPresentationStyle::fullScreen;
    on->present(module.navigationController, true);
}

}  // namespace zova
