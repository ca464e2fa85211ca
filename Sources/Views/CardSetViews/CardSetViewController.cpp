#include "Views/CardSetViews/CardSetViewController.hpp"

#include "Core/Theme/ThemeManager.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIScreen.hpp"

namespace zova {
namespace {

constexpr double closeTintAlpha = 0.7;

}  // namespace

std::shared_ptr<CardSetViewController> CardSetViewController::make(Input input) {
    return std::make_shared<CardSetViewController>(std::move(input));
}

CardSetViewController::CardSetViewController(Input input)
    : contentViewModel_(CardSetContentViewModel::make(std::move(input.card), std::move(input.routes),
                                                      std::move(input.model))),
      narrators_(std::move(input.narrators)) {}

void CardSetViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(ThemeManager::setBackgroundColor(Theme::dark));
    contentViewController_ = ZovaHostingController<CardSetContentView>::make(
        CardSetContentView{.viewModel = contentViewModel_,
                           .narrators = narrators_,
                           .coverWidth = ui::UIScreen::main()->bounds().size.width});
    addChild(contentViewController_);
    const auto& hosted = contentViewController_->view();
    hosted->setTranslatesAutoresizingMaskIntoConstraints(false);
    view()->addSubview(hosted);
    ui::NSLayoutConstraint::activate({
        hosted->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
        hosted->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
        hosted->topAnchor().constraintEqualTo(view()->topAnchor()),
        hosted->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
    });
    contentViewController_->didMoveToParentViewController(this);
    if (auto navigation = navigationController())
        navigation->view()->setBackgroundColor(ui::UIColor::clear());
    setUpCloseButton();
}

void CardSetViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    if (auto navigation = navigationController())
        navigation->navigationBar()->setTintColor(ui::UIColor::white().withAlphaComponent(closeTintAlpha));
}

void CardSetViewController::setUpCloseButton() {
    auto navigation = navigationController();
    if (!navigation || navigation->viewControllers().size() != 1) return;
    std::weak_ptr<CardSetViewController> weak =
        std::static_pointer_cast<CardSetViewController>(shared_from_this());
    auto image = ui::UIImage::systemName("chevron.backward");
    auto close = ui::UIBarButtonItem::make(image ? *image : ui::UIImage(), ui::UIBarButtonItemStyle::plain,
                                           [weak](ui::UIBarButtonItem&) {
                                               if (auto self = weak.lock()) self->closeMeditationSet();
                                           });
    navigationItem().setLeftBarButtonItem(close);
    ui::UINavigationBarAppearance clear;
    clear.configureWithTransparentBackground();
    navigationItem().setStandardAppearance(clear);
    navigationItem().setScrollEdgeAppearance(clear);
}

void CardSetViewController::closeMeditationSet() { dismiss(true, nullptr); }

void CardSetViewController::dictorInfoDidClose(const std::optional<AppDomain::Person>&) {
    if (auto navigation = navigationController()) navigation->dismiss(true, nullptr);
}

}  // namespace zova
