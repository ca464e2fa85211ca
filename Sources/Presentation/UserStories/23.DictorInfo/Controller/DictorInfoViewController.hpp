#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/UserStories/23.DictorInfo/Presenter/DictorInfoPresenter.hpp"
#include "Presentation/UserStories/23.DictorInfo/Views/DictorInfoView.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// The narrator's page: the large narrator card centred on a page that scrolls (bouncing, without
// an indicator) when the card is taller than the screen, and a close button in the bar.
class DictorInfoViewController final : public ZovaStyledViewController, public IDictorInfoView {
public:
    struct Module {
        std::shared_ptr<DictorInfoViewController> screen;
        std::shared_ptr<DictorInfoPresenter> presenter;
    };
    // The screen with its presenter and router; `delegate` hears of the close.
    static Module make(std::weak_ptr<IDictorInfoPresenterDelegate> delegate);

    explicit DictorInfoViewController(std::shared_ptr<DictorInfoPresenter> presenter)
        : presenter_(std::move(presenter)) {}

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    bool prefersHomeIndicatorAutoHidden() const override { return true; }
    void closeButtonAction() { presenter_->close(); }

    // IDictorInfoView
    bool isInitialized() const override { return initialized_; }
    void show(const AppDomain::Person& dictor) override;

    const std::shared_ptr<ui::UIScrollView>& scrollView() const { return scrollView_; }
    const std::shared_ptr<DictorInfoView>& dictorInfoView() const { return dictorInfoView_; }

private:
    std::shared_ptr<DictorInfoPresenter> presenter_;
    std::shared_ptr<ui::UIScrollView> scrollView_;
    std::shared_ptr<DictorInfoView> dictorInfoView_;
    bool initialized_ = false;
};

}  // namespace zova
