/*
 * Builds the narrator's page and joins it to its presenter, which pushes a narrator in through
 * show once the views exist. Loading creates the scroll view and the card, and each layout pass
 * then measures the card and places it. The close button goes through the presenter to its
 * delegate.
 */
#include "Presentation/UserStories/23.DictorInfo/Controller/DictorInfoViewController.hpp"

#include <algorithm>

#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "ui/UIColor.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

// The screen owns the presenter, while the presenter and the router point back weakly, so there is
// no ownership cycle. The delegate is held weakly too, so the caller must keep it alive.
DictorInfoViewController::Module DictorInfoViewController::make(
    std::weak_ptr<IDictorInfoPresenterDelegate> delegate) {
    auto presenter = std::make_shared<DictorInfoPresenter>();
    presenter->delegate = std::move(delegate);
    auto screen = std::make_shared<DictorInfoViewController>(presenter);
    presenter->view = std::static_pointer_cast<IDictorInfoView>(screen);
    presenter->router->transitionHandler = screen;
    return {screen, presenter};
}

void DictorInfoViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(ui::UIColor::clear());
    dictorInfoView_ = DictorInfoView::make();
    scrollView_ = std::make_shared<ui::UIScrollView>();
    scrollView_->setContentInsetAdjustmentBehavior(ui::UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->alwaysBounceVertical = true;
    root->addSubview(scrollView_);
    scrollView_->addSubview(dictorInfoView_);
    // Must be set before presenter_->viewDidLoad(), which shows a waiting narrator only if
    // isInitialized() is true.
    initialized_ = true;
    std::weak_ptr<DictorInfoViewController> weak =
        std::static_pointer_cast<DictorInfoViewController>(shared_from_this());
    navigationItem().setRightBarButtonItem(makeCloseBarButtonItem([weak] {
        if (auto self = weak.lock()) self->closeButtonAction();
    }));
    presenter_->viewDidLoad();
}

// The page fills the screen; the card, as wide as the screen and as tall as its texts need, is
// centred on a page at least as tall as the screen, which scrolls when the card is taller.
void DictorInfoViewController::viewDidLayoutSubviews() {
    ZovaStyledViewController::viewDidLayoutSubviews();
    // Until viewDidLoad has made them, the scroll view and the card are null.
    if (!initialized_) return;
    const auto bounds = view()->bounds();
    scrollView_->setFrame(bounds);
    const ui::CGFloat width = ui::UIScreen::main()->bounds().width();
    const auto card = dictorInfoView_->systemLayoutSizeFitting({width, 0}, ui::layoutPriority::required,
                                                               ui::layoutPriority::fittingSizeLevel);
    // With bounds 800 high, a card of 500 gives a page of 800 and a top of 150; a card of 1000
    // gives a page of 1000 and a top of 0.
    const ui::CGFloat page = std::max(bounds.height(), card.height);
    dictorInfoView_->setFrame({0, (page - card.height) / 2, width, card.height});
    scrollView_->setContentSize({width, page});
}

void DictorInfoViewController::show(const AppDomain::Person& dictor) {
    dictorInfoView_->configure({.dictor = dictor, .bordered = false, .mode = DictorInfoView::Mode::full});
    view()->layoutIfNeeded();
}

}  // namespace zova
