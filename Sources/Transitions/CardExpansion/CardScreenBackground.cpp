#include "Transitions/CardExpansion/CardScreenBackground.hpp"

#include "ui/UINavigationController.hpp"
#include "ui/UIView.hpp"

namespace zova {

namespace {
constexpr double barFadeDuration = 0.2;
}  // namespace

void showCardScreenBackground(ui::UIViewController& screen, const ui::UIColor& background, bool shown) {
    screen.view()->setBackgroundColor(shown ? background : ui::UIColor::clear());
    auto navigation = screen.navigationController();
    if (!navigation) return;
    navigation->view()->setBackgroundColor(ui::UIColor::clear());
    // The bar's buttons belong to the full screen, not to the card.
    const auto bar = navigation->navigationBar();
    if (!shown) {
        bar->setAlpha(0);
        return;
    }
    ui::UIView::animate(barFadeDuration, [bar] { bar->setAlpha(1); });
}

}  // namespace zova
