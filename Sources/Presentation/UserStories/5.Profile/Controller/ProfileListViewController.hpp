/*
 * Declares a screen that joins a hosted declarative list with an optional button laid over it. The
 * dependencies given at construction are kept for the screen's whole life, and the list is created
 * from them at once, while the button waits for the view to load. The presenter is not stored
 * here; it is reached through the view model.
 */
#pragma once

#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/ComponentsFactory/IComponentsFactory.hpp"
#include "Presentation/UserStories/5.Profile/Views/ProfileListView.hpp"
#include "declarative/UIHostingController.hpp"

namespace zova {

// The profile tab's root screen: hosts the profile list and, where statistics sharing exists,
// a share button at the top trailing corner.
class ProfileListViewController : public ZovaViewController {
public:
    // How far above the safe area's top edge the button's own top edge is put. The second value
    // serves system 26 and later.
    static constexpr ui::CGFloat shareButtonRise = 44;
    static constexpr ui::CGFloat shareButtonRiseNewBars = 54;
    // Used when the screen is in no navigation controller and there is no bar to take the margin
    // from.
    static constexpr ui::CGFloat defaultRightMargin = 16;

    struct Dependencies {
        std::shared_ptr<ProfileListViewModel> viewModel;
        std::shared_ptr<AccountStore> accountStore;
        std::shared_ptr<IComponentsFactory> componentsFactory;
        ProfileListView::Metrics metrics;
        // Whether the statistics sharing screen exists (no button without it).
        bool offersStatsSharing = false;
        ScreenServices screen = {};
    };

    static std::shared_ptr<ProfileListViewController> make(Dependencies dependencies);
    explicit ProfileListViewController(Dependencies dependencies);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;

    const std::shared_ptr<ProfileListViewModel>& viewModel() const { return dependencies_.viewModel; }
    // Null until the view has loaded, and afterwards too if no button was made.
    const std::shared_ptr<ui::UIView>& shareButton() const { return shareButton_; }
    void shareStatsTap();

private:
    void addShareButton();
    void placeShareButton();

    // Must stay declared before listController_: members are initialised in declaration order, and
    // the list is built from this one.
    Dependencies dependencies_;
    std::shared_ptr<declarative::UIHostingController> listController_;
    std::shared_ptr<ui::UIView> shareButton_;
};

}  // namespace zova
