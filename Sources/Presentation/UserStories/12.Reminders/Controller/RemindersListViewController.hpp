#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/UserStories/12.Reminders/Controller/RemindersButtonViewController.hpp"
#include "Presentation/UserStories/12.Reminders/Presenter/RemindersListViewModel.hpp"
#include "Presentation/UserStories/12.Reminders/Views/RemindersListView.hpp"
#include "declarative/UIHostingController.hpp"

namespace zova {

// The reminders list screen: hosts the list on its view model (a hosting child filling the
// screen); pushed (managing the reminders in force) it shows the list alone, presented it adds
// a close button and the confirm button, which hands both status records to the delegate.
class RemindersListViewController : public ZovaStyledViewController,
                                    public RemindersButtonViewControllerDelegate {
public:
    static std::shared_ptr<RemindersListViewController> make(
        std::shared_ptr<RemindersListViewModel> viewModel, bool isPushed,
        std::weak_ptr<RemindersViewControllerDelegate> delegate, RemindersListView::Metrics metrics = {});
    RemindersListViewController(std::shared_ptr<RemindersListViewModel> viewModel, bool isPushed,
                                std::weak_ptr<RemindersViewControllerDelegate> delegate,
                                RemindersListView::Metrics metrics);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

    void closeButtonAction();
    void remindersButtonTapped() override;

    const std::shared_ptr<RemindersListViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<declarative::UIHostingController>& listController() const {
        return listController_;
    }
    const std::shared_ptr<RemindersButtonViewController>& buttonViewController();
    bool isPushed() const { return isPushed_; }
    // While onboarding shows, the thinner close item.
    bool onboardingDisplaying = false;

private:
    void placeButtonStrip();

    std::shared_ptr<RemindersListViewModel> viewModel_;
    bool isPushed_;
    std::weak_ptr<RemindersViewControllerDelegate> delegate_;
    RemindersListView::Metrics metrics_;
    std::shared_ptr<RemindersButtonViewController> buttonViewController_;
    std::shared_ptr<declarative::UIHostingController> listController_;
};

}  // namespace zova
