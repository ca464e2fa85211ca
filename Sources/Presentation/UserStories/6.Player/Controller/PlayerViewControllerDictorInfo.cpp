// The narrator's page over the player: one page, made on first use, shown as a large sheet.
#include "Presentation/AppShell/Base/Navigation/NavigationController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UISheetPresentationController.hpp"

namespace zova {

void PlayerViewController::presentDictorInfo(const AppDomain::Person& dictor) {
    if (showsDictorInfo()) return;
    if (!dictorInfo_.screen) {
        auto delegate = std::dynamic_pointer_cast<IDictorInfoPresenterDelegate>(presenter_);
        dictorInfo_ = DictorInfoViewController::make(delegate);
        auto navigation = NavigationController::make(dictorInfo_.screen);
        navigation->view()->setBackgroundColor(ui::UIColor::clear());
        dictorNavController_ = navigation;
        // Loaded now, so its close button exists: white (template) on the dark bar.
        (void)dictorInfo_.screen->view();
        for (const auto& item : dictorInfo_.screen->navigationItem().rightBarButtonItems()) {
            if (item->image())
                item->setImage(item->image()->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
            item->setTintColor(ui::UIColor::white());
        }
    }
    dictorInfo_.presenter->update(dictor);
    dictorNavController_->modalPresentationStyle = ui::UIModalPresentationStyle::pageSheet;
    auto sheet = dictorNavController_->sheetPresentationController();
    sheet->setDetents({ui::UISheetPresentationControllerDetent::large()});
    // The sheet's own material behind the clear page (our sheets draw no glass of their own).
    sheet->setBackgroundEffect(ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemThickMaterialDark));
    // Dark like the player: its texts are light.
    dictorNavController_->view()->setOverrideUserInterfaceStyle(ui::UIUserInterfaceStyle::dark);
    sheetPresenter()->present(dictorNavController_, true);
    setNeedsStatusBarAppearanceUpdate();
}

bool PlayerViewController::showsDictorInfo() const {
    return dictorNavController_ && dictorNavController_->presentingViewController() != nullptr;
}

void PlayerViewController::updateDictorInfo(const AppDomain::Person& dictor) {
    if (dictorInfo_.presenter) dictorInfo_.presenter->update(dictor);
}

void PlayerViewController::dismissDictorInfo() {
    if (!showsDictorInfo()) return;
    dictorNavController_->dismiss(true);
    setNeedsStatusBarAppearanceUpdate();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, false);
}

}  // namespace zova
