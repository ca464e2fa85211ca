#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "declarative/UIHostingController.hpp"
#include "declarative/View.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIColor.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIViewController.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

// The container of a declarative sheet: the hosting controller of `Content` as a child that
// fills it (clear, over the system background), a close button on the right of its
// navigation item, and a bottom safe area equal to the window's even when the sheet does not
// reach the bottom of the screen.
template <declarative::ViewWithBody Content>
class MaterialPageHostingController final : public ui::UIViewController {
public:
    explicit MaterialPageHostingController(Content content)
        : hostingViewController(
              declarative::UIHostingController::make(declarative::View(std::move(content)))) {}
    static std::shared_ptr<MaterialPageHostingController> make(Content content) {
        return std::make_shared<MaterialPageHostingController>(std::move(content));
    }

    std::shared_ptr<declarative::UIHostingController> hostingViewController;
    bool isAppeared = false;

    void viewDidLoad() override {
        view()->setBackgroundColor(ui::UIColor::clear());
        installCloseButton();
        // The page sheet's background: our sheets draw no glass of their own, so the system
        // background stands behind content that leaves it showing.
        view()->setBackgroundColor(ui::UIColor::systemBackground());
        const auto& hosted = hostingViewController->view();
        hosted->setBackgroundColor(ui::UIColor::clear());
        addChild(hostingViewController);
        view()->addSubview(hosted);
        hosted->setTranslatesAutoresizingMaskIntoConstraints(false);
        ui::NSLayoutConstraint::activate({
            hosted->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
            hosted->trailingAnchor().constraintEqualTo(view()->trailingAnchor()),
            hosted->topAnchor().constraintEqualTo(view()->topAnchor()),
            hosted->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
        });
        hostingViewController->didMoveToParentViewController(this);
    }
    void viewWillAppear(bool animated) override {
        UIViewController::viewWillAppear(animated);
        isAppeared = true;
        matchWindowBottomSafeArea();
    }
    void viewDidLayoutSubviews() override {
        UIViewController::viewDidLayoutSubviews();
        matchWindowBottomSafeArea();
    }

    // The close button's action.
    void closeAction() { dismiss(true); }

    void installCloseButton() {
        std::weak_ptr<ui::UIViewController> weak = shared_from_this();
        navigationItem().setRightBarButtonItem(makeCloseBarButtonItem([weak] {
            if (auto self = weak.lock()) static_cast<MaterialPageHostingController&>(*self).closeAction();
        }));
    }

    // While presented, the extra bottom inset makes the view's bottom safe area the window's:
    // the natural inset plus the extra one equals the window's.
    void matchWindowBottomSafeArea() {
        if (!presentingViewController() || !isAppeared) return;
        auto window = Interactor::activeWindow();
        const ui::CGFloat windowBottom = window ? window->safeAreaInsets().bottom : 0;
        auto extra = additionalSafeAreaInsets();
        const ui::CGFloat natural = view()->safeAreaInsets().bottom - extra.bottom;
        const ui::CGFloat target = windowBottom - natural;
        if (extra.bottom == target) return;
        extra.bottom = target;
        setAdditionalSafeAreaInsets(extra);
    }
};

}  // namespace zova
