#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/DiffableDataSources/UIKit/CollectionViewDiffableDataSource.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/SharedElements/MediaDownload/MediaDownloadView.hpp"
#include "Presentation/UserStories/10.MeditationSet/Controller/MeditationSetPresenter.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationSetHeaderViewController.hpp"
#include "Presentation/UserStories/23.DictorInfo/Presenter/DictorInfoPresenter.hpp"
#include "Transitions/CardExpansion/CardTransitioningViewController.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UICollectionView.hpp"
#include "ui/UICollectionViewCompositionalLayout.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The screen of one meditation set: a full-height list whose first row lies over the set's
// cover, a navigation bar that stays clear and shows the set's title once the cover has
// scrolled away, a close and a download button. Opened from a card, it grows out of the card
// showing only its cover at the card's shape, then brings its list in; closing, the list fades
// and the cover shapes back to the card.
class MeditationSetViewController final : public ZovaViewController,
                                          public IMeditationSetView,
                                          public IDictorInfoPresenterDelegate,
                                          public CardTransitioningViewController {
public:
    using DataSource = CollectionViewDiffableDataSource<MeditationSetSectionData, MeditationSetFeedItem>;

    static constexpr ui::CGFloat interSectionSpacing = 24;
    static constexpr ui::CGFloat phoneBottomInset = 48;
    static constexpr ui::CGFloat padBottomInset = 80;
    // The cover may move up past its own height by this much.
    static constexpr ui::CGFloat coverOvershoot = 20;
    static constexpr double closeTintAlpha = 0.7;

    MeditationSetViewController(std::shared_ptr<MeditationSetPresenter> presenter, ScreenServices services);
    static std::shared_ptr<MeditationSetViewController> make(
        std::shared_ptr<MeditationSetPresenter> presenter, ScreenServices services);

    const std::shared_ptr<MeditationSetPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<ui::UICollectionView>& collectionView();
    const std::shared_ptr<DataSource>& dataSource();
    const std::shared_ptr<MeditationSetHeaderViewController>& headerViewController() const { return header_; }
    const std::shared_ptr<ui::UILabel>& navigationLabel() const { return navigationLabel_; }
    const std::shared_ptr<ui::UIView>& barBackdrop() const { return barBackdrop_; }
    ui::CGFloat coverHeight() const;
    ui::CGFloat coverTop() const;
    // The cover's height over the screen's width (1 at rest; the card's while it transitions).
    double cardAspect() const { return cardAspect_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void closeMeditationSet();
    void downloadIconTap();
    // The scroll-driven position of the cover and the fade of the navigation title.
    void updateHeaderAndNavigation(ui::CGFloat contentOffsetY);

    // IMeditationSetView
    void showSections(const std::vector<MeditationSetSectionData>& sections, bool animated,
                      MeditationSetScroll scroll) override;
    void configureHeader(const std::optional<foundation::URL>& cover, bool isDisabled) override;
    void setNavigationTitle(const std::string& title) override;
    bool showsPopView() const override;
    void hidePopView() override;
    void showTip(const std::string& text, bool ordered,
                 const std::optional<foundation::IndexPath>& nextSession,
                 const std::optional<foundation::IndexPath>& firstAvailableSession) override;

    // The narrator's page asks to close: the set's stack dismisses it.
    void dictorInfoDidClose(const std::optional<AppDomain::Person>& dictor) override;

    // CardTransitioningViewController
    void prepareCardPresentation(double aspectRatio, double cornerRadius, double duration) override;
    void finishCardPresentation() override;
    void prepareCardDismissal(double aspectRatio, double cornerRadius, double duration) override;
    void finishCardDismissal() override;

private:
    class ListDelegate;

    std::weak_ptr<MeditationSetViewController> weakSelf();
    void setUpViews();
    void setUpNavigationItems();
    void setUpDownloadButton();
    std::shared_ptr<ui::UICollectionViewCompositionalLayout> makeLayout();
    DataSource::CellProvider cellProvider();
    DataSource::SupplementaryViewProvider headerProvider();
    const MeditationSetSectionData* shownSection(std::ptrdiff_t index) const;
    void showTipOnRow(const std::string& text, const foundation::IndexPath& row);
    void showNavigationTitle(bool shown);
    // The offset of the play-sessions row's middle below the navigation bar.
    ui::CGFloat navigationOffset();
    ui::CGFloat navigationBarBottom();
    void setCardAspect(double aspect);
    void showBackground(bool shown);
    void revealAfterCard(double duration);

    std::shared_ptr<MeditationSetPresenter> presenter_;
    std::shared_ptr<MeditationSetHeaderViewController> header_;
    std::shared_ptr<ui::UICollectionView> collectionView_;
    std::shared_ptr<DataSource> dataSource_;
    std::shared_ptr<ListDelegate> listDelegate_;
    std::vector<MeditationSetSectionData> shownSections_;
    std::shared_ptr<ui::UILabel> navigationLabel_;
    std::shared_ptr<ui::UIView> barBackdrop_;
    std::shared_ptr<ui::NSLayoutConstraint> barBackdropHeight_;
    std::shared_ptr<ui::NSLayoutConstraint> coverHeight_;
    std::shared_ptr<ui::NSLayoutConstraint> coverTop_;
    std::shared_ptr<ui::UIBarButtonItem> downloadBarItem_;
    std::shared_ptr<MediaDownloadView> downloadIconView_;
    double cardAspect_ = 1;
    std::optional<bool> showsNavigationTitle_;
    bool appeared_ = false;
    bool isDismissingState_ = false;
};

}  // namespace zova
