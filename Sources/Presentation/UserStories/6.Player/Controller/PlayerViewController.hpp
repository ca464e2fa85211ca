/*
 * Joins three roles in one screen: the view its presenter drives, the delegate of the embedded
 * transport controls, and the host of the sleep-timer sheets. Content arrives through the view
 * calls, while playback events and the download tap travel the other way, to the presenter. Layout
 * works from the controls upward, and the presence of a breathing figure decides whether the
 * middle holds that figure or the texts. The download item and the narrator's page are made once
 * and then kept, while passing sheets are watched through weak pointers.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "Presentation/UserStories/23.DictorInfo/Controller/DictorInfoViewController.hpp"
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetViewController.hpp"
#include "Presentation/UserStories/6.Player/Controller/PlayerControlViewController.hpp"
#include "Presentation/UserStories/6.Player/Presenter/IPlayerPresenter.hpp"
#include "Presentation/UserStories/6.Player/Presenter/IPlayerView.hpp"
#include "Presentation/UserStories/6.Player/Views/Narrators/PlayerNarratorCarousel.hpp"
#include "Presentation/UserStories/6.Player/Views/Sheets/TimerSheetViewModels.hpp"
#include "Services/PlayerContract/PlayerState.hpp"
#include "Services/SleepTimer/SleepTimerSheet.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// Forward declarations are enough here because this header handles these types through shared_ptr
// alone; a source file that calls their members includes the real header, as the layout file does
// for BreathingView.
class BreathingView;
class IDebugLogsService;
class MediaDownloadView;

// Told when the player closes (the screen that opened it).
class IPlayerViewControllerDelegate {
public:
    virtual ~IPlayerViewControllerDelegate() = default;
    virtual void playerDidClose() = 0;
};

// The full-screen player: the session's cover behind darkening layers, its title and
// description (or the breathing figure), a centred row of setting buttons, and the transport
// controls at the bottom; a close button on the left of its bar and share and favourite on the
// right. Every action goes to the presenter.
class PlayerViewController final : public ZovaViewController,
                                   public IPlayerView,
                                   public PlayerControlViewControllerDelegate,
                                   public ISleepTimerSheetHost {
public:
    // Taken off both sides, so a 390-point screen leaves 342 for the texts; the same width is the
    // limit offered to a setting button when its size is estimated.
    static constexpr ui::CGFloat textInset = 24;
    static constexpr ui::CGFloat descriptionGap = 12;
    static constexpr ui::CGFloat settingsSpacing = 16;
    // Empty space under the setting buttons but inside their container, so it also raises the top
    // edge that the gradient and the texts are placed from.
    static constexpr ui::CGFloat settingsBottomInset = 28;
    // Added to the window's top safe-area inset, not measured from the screen's edge.
    static constexpr ui::CGFloat stackTopGap = 44;
    static constexpr ui::CGFloat stackBottomGap = 8;
    // An upper limit, not a fixed size: the figure's square shrinks to the free area's width or
    // height when either is smaller.
    static constexpr ui::CGFloat breathingSide = 500;
    // Counted only when the carousel reports a height above zero, so a screen without narrators
    // keeps its title and description centred.
    static constexpr ui::CGFloat narratorGap = 40;

    // Tag for the public constructor. Its own constructor is explicit, so a bare {} cannot stand
    // in for it and a caller has to name the tag. Use make() instead: it returns the owning
    // shared_ptr, which shared_from_this() in makeDownloadBarItem() depends on.
    struct Private {
        explicit Private() = default;
    };
    PlayerViewController(Private, std::shared_ptr<IPlayerPresenter> presenter, PlayerState appearance,
                         std::shared_ptr<IDebugLogsService> debugLogs, ScreenServices services);
    // `debugLogs`: where a tutorial that cannot be shown is noted; absent: nowhere.
    static std::shared_ptr<PlayerViewController> make(std::shared_ptr<IPlayerPresenter> presenter,
                                                      PlayerState appearance,
                                                      std::shared_ptr<IDebugLogsService> debugLogs,
                                                      ScreenServices services);
    ~PlayerViewController() override;

    // Weak, so the player does not keep the screen that opened it alive; lock it before each use.
    std::weak_ptr<IPlayerViewControllerDelegate> delegate;
    bool isPushed() const { return isPushed_; }
    PlayerState appearance() const { return appearance_; }
    const std::shared_ptr<IPlayerPresenter>& presenter() const { return presenter_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    // Runs again on each layout pass and dereferences the child views and the controls without
    // null tests, so they must exist before the first pass.
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;
    bool prefersHomeIndicatorAutoHidden() const override { return true; }

    void closePlayerAction();
    // The download button: asks first when the tap would remove a kept download.
    void downloadIconTap();

    // IPlayerView
    void setup(const MeditationKind& kind, const std::optional<foundation::URL>& backgroundURL) override;
    void setTitle(const std::string& title) override;
    void setDescription(const std::string& text) override;
    // Whatever changes the rows has to leave settingsItems_ and settingsButtons_ with the same
    // length and order, since the layout reads both by one index.
    void updateSettingsItems(const std::vector<SectionData>& sections, bool animated) override;
    void updateSettingsItem(const FeedItem& item) override;
    std::shared_ptr<ui::UIView> settingsItemView(FeedItem::Kind kind) const override;
    void updateBarButtons(const std::vector<PlayerBarButtonState>& states) override;
    void dismissPopView() override;
    bool showsPopView() const override;
    bool showTip(const std::string& text, const std::shared_ptr<ui::UIView>& anchor) override;
    std::shared_ptr<ui::UIView> dictorItemView(std::size_t index) const override;
    void close(bool animated) override;
    void prepareForOverview() override;
    void showTutorial(std::function<void()> completion) override;
    std::shared_ptr<BreathingView> breathingView() const override { return breathingView_; }
    // Must not return null: presentDictorInfo() calls present() on the result directly.
    std::shared_ptr<ui::UIViewController> sheetPresenter() override;
    std::shared_ptr<ISleepTimerSheetHost> sleepTimerSheetHost() override;

    void presentActionSheet(ActionSheetModel model) override;
    void updateDictorsItems(const std::vector<DictorsItemsDataSourceFactory::SectionData>& sections) override;
    void setDictorName(const std::string& name) override;
    void scrollToDictor(std::size_t index) override;
    // Does nothing while the page is already up, even for another narrator; changing the narrator
    // of an open page is the job of updateDictorInfo().
    void presentDictorInfo(const AppDomain::Person& dictor) override;
    // Answered from the navigation controller's presentingViewController rather than from a flag,
    // so it stays right when the user swipes the sheet away.
    bool showsDictorInfo() const override;
    // Ignored until the page has been made once. After that it refreshes the page whether or not
    // it is on screen, and never presents it.
    void updateDictorInfo(const AppDomain::Person& dictor) override;
    // Ignored when the page is not up. Otherwise it also brings the player's own navigation bar
    // back, without animation.
    void dismissDictorInfo() override;
    // The narrator's page and its navigation controller (made on first use).
    const std::shared_ptr<DictorInfoViewController>& dictorInfoViewController() const {
        return dictorInfo_.screen;
    }

    // PlayerControlViewControllerDelegate
    void controlStatusChanged(const MeditationPlayableStatus& status) override;
    void controlPlayingStateChanged(MeditationPlayablePlayingState state,
                                    const MeditationPlayableStatus& status) override;
    // This callback and the three after it pass straight to presenter_ with no null test, so a
    // non-null presenter is a precondition of the screen.
    void controlProgressChanged(double seconds, double progress) override {
        presenter_->updateProgress(seconds, progress);
    }
    void controlCurrentItemChanged() override { presenter_->updateForCurrentItem(); }
    void controlSessionFinished() override { presenter_->finishSession(); }
    void controlRepeatModeChangedByPlayer() override { presenter_->repeatModeChangedByPlayer(); }

    // ISleepTimerSheetHost
    void presentSheet(SleepTimerSheet sheet) override;
    bool presentsSheet() const override;
    void dismissPresented(std::function<void()> completion) override;
    void dismissPopup(const std::string& name) override;

    // For tests and screenshots.
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::vector<std::shared_ptr<BottomButton>>& settingsButtons() const { return settingsButtons_; }
    const std::vector<FeedItem>& settingsItems() const { return settingsItems_; }
    const std::shared_ptr<PlayerControlViewController>& controlViewController() const {
        return controlViewController_;
    }
    const std::shared_ptr<URLImageView>& backgroundImageView() const { return backgroundImageView_; }
    bool showsDescription() const { return showsDescription_; }
    // There is no separate mode flag: having the figure is the mode, and the layout branches on
    // the same pointer.
    bool isBreathing() const { return breathingView_ != nullptr; }
    // The sheet of choices on screen, if any.
    std::shared_ptr<ActionSheetViewController> presentedActionSheet() const { return actionSheet_.lock(); }
    const std::shared_ptr<PlayerNarratorCarousel>& narratorCarousel() const { return narratorCarousel_; }
    // Null until the presenter has offered a download and the bar button has been made.
    const std::shared_ptr<MediaDownloadView>& downloadIconView() const { return downloadIconView_; }
    // The sleep-timer sheet on screen, if any (one of the two).
    std::shared_ptr<TimerStartSheetViewModel> timerStartSheet() const { return timerStartSheet_.lock(); }
    std::shared_ptr<TimerStopSheetViewModel> timerStopSheet() const { return timerStopSheet_.lock(); }
    const std::shared_ptr<ui::UIBarButtonItem>& downloadBarItem() const { return downloadBarItem_; }

private:
    void buildViews();
    // Centres the carousel, title and description as one block in the given area, which is in the
    // coordinates of the root view.
    void layoutTexts(const ui::CGRect& area);
    // Takes the y of the row's lower edge and returns the y of its upper edge, from which the
    // caller goes on upward. With no buttons it returns the value it was given.
    ui::CGFloat layoutSettings(ui::CGFloat bottom);
    void applyTitle(const std::string& text);
    void applyDescription(const std::string& text);
    void configureButton(BottomButton& button, const FeedItem& item);
    // The cover, its darkening and the gradient drawn once into one image of the screen's size,
    // so a frame blits one layer instead of scaling and blending three.
    void composeBackground(ui::CGFloat gradientTop);
    // The download bar button, made once the presenter offers a download; none otherwise.
    std::shared_ptr<ui::UIBarButtonItem> makeDownloadBarItem();

    std::shared_ptr<IPlayerPresenter> presenter_;
    std::shared_ptr<IDebugLogsService> debugLogs_;
    PlayerState appearance_;
    bool isPushed_ = true;
    // When false, the description's height and the gap above it drop out of the block, so the
    // title is centred without them.
    bool showsDescription_ = true;
    std::shared_ptr<URLImageView> backgroundImageView_;
    std::shared_ptr<ui::UIView> semiDarkView_;
    // Covers the part from the top of the setting row to the bottom of the screen, unlike the
    // darkening and blur layers, which fill the whole view.
    std::shared_ptr<ui::UIView> gradientView_;
    std::shared_ptr<ui::UIView> labelsContainer_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<ui::UIView> settingsContainer_;
    std::vector<std::shared_ptr<BottomButton>> settingsButtons_;
    // Parallel to settingsButtons_: the item at an index supplies the estimated size of the button
    // at that index.
    std::vector<FeedItem> settingsItems_;
    std::shared_ptr<PlayerControlViewController> controlViewController_;
    std::shared_ptr<BreathingView> breathingView_;
    // Only for narrated kinds.
    std::shared_ptr<PlayerNarratorCarousel> narratorCarousel_;
    std::shared_ptr<ui::UIVisualEffectView> blurView_;
    // Weak, so a closed sheet is not kept alive from here, and presentedActionSheet() gives null
    // once it is gone.
    std::weak_ptr<ActionSheetViewController> actionSheet_;
    std::optional<ui::UIImage> coverImage_;
    std::optional<std::pair<ui::CGSize, ui::CGFloat>> composedFor_;
    // Not shown itself: it keeps the download bar button's symbol current.
    std::shared_ptr<MediaDownloadView> downloadIconView_;
    // Serves as the cache of makeDownloadBarItem() and is set together with downloadIconView_;
    // once filled, later calls return it without asking the presenter again.
    std::shared_ptr<ui::UIBarButtonItem> downloadBarItem_;
    // Holds the page and its presenter together; a null screen means the page has not been made
    // yet.
    DictorInfoViewController::Module dictorInfo_;
    // Held strongly so that the page outlives its dismissal and can be presented again with
    // another narrator.
    std::shared_ptr<ui::UINavigationController> dictorNavController_;
    std::weak_ptr<TimerStartSheetViewModel> timerStartSheet_;
    std::weak_ptr<TimerStopSheetViewModel> timerStopSheet_;
};

}  // namespace zova
