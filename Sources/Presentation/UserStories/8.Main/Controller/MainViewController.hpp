#pragma once

#include <memory>
#include <optional>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/SharedElements/PageControllers/PageHostingController.hpp"
#include "Presentation/SharedElements/Views/GreetingsView/GreetingsView.hpp"
#include "Presentation/UserStories/8.Main/Presenter/MainPresenter.hpp"
#include "Presentation/UserStories/8.Main/Views/PageCollectionView.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"

namespace zova {

using PageCollectionHostingController = PageHostingController<PageCollectionView>;

// The home tab's screen: the greeting over a purple gradient, and under it the home page,
// whose dark rounded background follows the content up while the greeting collapses and fades.
// "mainWillAppear" and "mainDidDisappear" go out around its appearance.
class MainViewController final : public ZovaViewController, public IMainView {
public:
    static constexpr const char* willAppearNotification = "mainWillAppear";
    static constexpr const char* didDisappearNotification = "mainDidDisappear";
    static constexpr ui::CGFloat headerContainerStartHeight = 210;
    static constexpr ui::CGFloat backgroundCornerRadius = 30;
    static constexpr ui::CGFloat phonePageInsetTop = 148;
    static constexpr ui::CGFloat padPageInsetTop = 176;
    // Pulls the content under the hidden navigation bar.
    static constexpr ui::CGFloat safeAreaPull = 44;
    static constexpr ui::CGFloat safeAreaPull26 = 54;

    MainViewController(std::shared_ptr<MainPresenter> presenter, PageCollectionView page,
                       ScreenServices services);
    static std::shared_ptr<MainViewController> make(std::shared_ptr<MainPresenter> presenter,
                                                    PageCollectionView page, ScreenServices services);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void applicationDidBecomeActive() override;
    ui::UIStatusBarStyle preferredStatusBarStyle() const override {
        return ui::UIStatusBarStyle::lightContent;
    }

    void configureHeader(const GreetingModel& model) override;
    // Places the header and the page's background for a scroll offset.
    void collapseHeader(ui::CGFloat offset);

    const std::shared_ptr<GreetingsView>& headerView() const { return headerView_; }
    const std::shared_ptr<ui::UIImageView>& headerContainer() const { return headerContainer_; }
    const std::shared_ptr<ui::UIView>& collectionBGView() const { return collectionBGView_; }
    const std::shared_ptr<ui::UIView>& collectionBGTopView() const { return collectionBGTopView_; }
    const std::shared_ptr<PageCollectionHostingController>& homePageViewController() const {
        return homePage_;
    }
    const std::shared_ptr<ui::NSLayoutConstraint>& headerContainerHeightConstraint() const {
        return headerHeight_;
    }
    bool isFirstAppeared() const { return isFirstAppeared_; }

private:
    void layoutViews();
    static ui::UIEdgeInsets pulledInsets(ui::UIEdgeInsets insets);

    std::shared_ptr<MainPresenter> presenter_;
    std::shared_ptr<GreetingsView> headerView_;
    // Whether a real (not anonymous) account is signed in, as the last greeting said.
    bool signedInWithAccount_ = false;
    std::shared_ptr<ui::UIImageView> headerContainer_;
    std::shared_ptr<ui::UIView> collectionBGView_;
    std::shared_ptr<ui::UIView> collectionBGTopView_;
    std::shared_ptr<PageCollectionHostingController> homePage_;
    std::shared_ptr<ui::NSLayoutConstraint> headerHeight_;
    bool isFirstAppeared_ = true;
    // The last offset the page reported, none before its first report.
    std::optional<ui::CGFloat> pageOffset_;
};

}  // namespace zova
