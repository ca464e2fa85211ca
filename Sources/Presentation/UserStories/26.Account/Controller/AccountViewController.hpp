/*
 * Declares the account screen, which sends taps to its presenter and is driven back through the
 * show() and close() overrides. The scroll view exists from construction, but the buttons, the
 * card and its labels are created in viewDidLoad. Their accessors return null before that, and
 * show() must not be called earlier.
 */
#pragma once

#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/UserStories/26.Account/Presenter/AccountPresenter.hpp"
#include "Presentation/UserStories/26.Account/Views/AccountFieldView.hpp"
#include "ui/UIScrollView.hpp"

namespace zova {

// The account screen: the signed-in user's rows with their change buttons, and the sign-out and
// delete-account buttons at the bottom; an anonymous user sees a card that invites them to sign
// up instead.
class AccountViewController : public ZovaViewController, public IAccountView {
public:
    // Added after every row, the last one included, so it also counts towards the scrollable
    // height.
    static constexpr ui::CGFloat rowSpacing = 28;
    static constexpr double buttonsFade = 0.15;
    // Seconds between the start of a pop and close()'s completion; a dismissal doesn't use it.
    static constexpr double closeDelaySeconds = 0.5;

    struct Dependencies {
        std::shared_ptr<AccountPresenter> presenter;
        std::shared_ptr<IComponentsFactory> componentsFactory;
        bool isPad = false;
        ScreenServices screen = {};
    };

    static std::shared_ptr<AccountViewController> make(Dependencies dependencies);
    // The base class is initialized before the members, so it reads dependencies.screen before the
    // struct is moved from.
    explicit AccountViewController(Dependencies dependencies)
        : ZovaViewController(dependencies.screen), dependencies_(std::move(dependencies)) {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;

    void show(const std::vector<AccountRow>& rows, bool anonymous) override;
    void close(std::function<void()> completion) override;

    const std::shared_ptr<AccountPresenter>& presenter() const { return dependencies_.presenter; }
    const std::vector<std::shared_ptr<AccountFieldView>>& fieldViews() const { return fields_; }
    const std::shared_ptr<ui::UIView>& signOutButton() const { return signOutButton_; }
    const std::shared_ptr<ui::UIView>& deleteAccountButton() const { return deleteButton_; }
    const std::shared_ptr<ui::UIView>& signUpView() const { return signUpView_; }

private:
    // Shared by the rows and the bottom buttons so that their edges line up; the sign-up card uses
    // its own margin.
    ui::CGFloat sideInset() const { return dependencies_.isPad ? 80 : 24; }
    void buildButtons();
    void buildSignUpCard();
    void layoutRows();
    void layoutBottom();
    void fadeButtons(bool visible);

    Dependencies dependencies_;
    std::shared_ptr<ui::UIScrollView> scrollView_ = ui::UIScrollView::make();
    // Kept in top-to-bottom order, which layoutRows() relies on, and rebuilt by each show().
    std::vector<std::shared_ptr<AccountFieldView>> fields_;
    std::shared_ptr<ui::UIView> signOutButton_;
    std::shared_ptr<ui::UIView> deleteButton_;
    std::shared_ptr<ui::UIView> signUpView_;
    // Its frame is in the card's own coordinates, so it starts at the card's padding.
    std::shared_ptr<ui::UIView> signUpStack_;
    std::vector<std::shared_ptr<ui::UILabel>> signUpLabels_;
};

}  // namespace zova
