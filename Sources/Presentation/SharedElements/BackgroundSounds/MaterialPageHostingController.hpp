#pragma once

#include <memory>

#include "declarative/UIHostingController.hpp"
#include "declarative/View.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// The container of a declarative sheet: the hosting controller of `Content` as a child that
// fills it, both clear so the sheet's own look shows, with the presenting screen's extra
// safe-area insets, and a close action that dismisses it.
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
        followPresenterInsets();
    }
    void viewDidAppear(bool animated) override {
        UIViewController::viewDidAppear(animated);
        isAppeared = true;
    }
    void viewDidDisappear(bool animated) override {
        UIViewController::viewDidDisappear(animated);
        isAppeared = false;
    }
    void viewWillLayoutSubviews() override {
        UIViewController::viewWillLayoutSubviews();
        followPresenterInsets();
    }

    // The close button's action.
    void closeAction() { dismiss(true); }

private:
    void followPresenterInsets() {
        auto presenter = presentingViewController();
        if (!presenter) return;
        const auto insets = presenter->additionalSafeAreaInsets();
        if (!(insets == additionalSafeAreaInsets())) setAdditionalSafeAreaInsets(insets);
    }
};

}  // namespace zova
