/*
 * Shows the player screen and carries events between its views and the presenter. Loading builds
 * the layers and joins the transport controls to the session before the presenter starts, since
 * the presenter's calls act on those views. `setup` then fits the screen to the kind of item, and
 * later calls replace texts, buttons and narrators and ask for a new layout. The cover, its
 * darkening and its gradient begin as separate layers and are merged into one picture once the
 * image has loaded. User actions reach the presenter through weak references.
 */
#include "Presentation/UserStories/6.Player/Controller/PlayerViewController.hpp"

#include <algorithm>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/UserStories/1.Onboarding/Tutorial/TutorialView.hpp"
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetAssembly.hpp"
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetViewController.hpp"
#include "Presentation/UserStories/28.ActionSheet/Presenter/ActionSheetPresenter.hpp"
#include "Presentation/UserStories/6.Player/Views/Breathing/BreathingView.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationPlayer/MeditationPlayer.hpp"
#include "Services/PlayerPreferences/SleepTimerFollow.hpp"
#include "imageloader/ImageDownloader.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/OverlayEntryPresenter.hpp"
#include "ui/UIBarButtonItem.hpp"
#include "ui/UIBlurEffect.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"
#include "ui/UINavigationBar.hpp"
#include "ui/UINavigationBarAppearance.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UINavigationItem.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kTitleFontSize = 28;
constexpr ui::CGFloat kDescriptionFontSize = 17;
constexpr ui::CGFloat kButtonSide = 48;
constexpr double kImageTimeout = 30;

ui::UIColor playerBackground() { return Palette::screenBackground(); }
ui::UIColor breathingBackground() { return Palette::breathingBackground(); }

// Centred text in the theme's colour; wrapping lines are set apart by `lineSpacing` points, 0 for
// the title and 4 for the description.
ui::NSAttributedString styled(const std::string& text, ui::UIFont font, ui::CGFloat lineSpacing) {
    ui::TextAttributes attributes;
    attributes.font = font;
    attributes.foregroundColor = Palette::text();
    ui::NSParagraphStyle paragraph;
    paragraph.alignment = ui::NSTextAlignment::center;
    paragraph.lineSpacing = lineSpacing;
    attributes.paragraphStyle = paragraph;
    return ui::NSAttributedString(text, attributes);
}

// A bar icon drawn in the bar's tint.
ui::UIImage template_(const char* name) {
    // A name without a picture gives an empty image, so the bar button is still made.
    return ui::UIImage::named(name)
        .value_or(ui::UIImage{})
        .withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate);
}

// Zero lines means no limit, so long texts wrap instead of being cut at one line.
std::shared_ptr<ui::UILabel> multilineLabel() {
    auto label = ui::UILabel::make();
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

PlayerViewController::PlayerViewController(Private, std::shared_ptr<IPlayerPresenter> presenter,
                                           PlayerState appearance,
                                           std::shared_ptr<IDebugLogsService> debugLogs,
                                           ScreenServices services)
    : ZovaViewController(std::move(services)),
      presenter_(std::move(presenter)),
      debugLogs_(std::move(debugLogs)),
      appearance_(appearance),
      blurView_(ui::UIVisualEffectView::make(
          ui::UIBlurEffect::make(ui::UIBlurEffect::Style::systemUltraThinMaterialDark))) {}

std::shared_ptr<PlayerViewController> PlayerViewController::make(std::shared_ptr<IPlayerPresenter> presenter,
                                                                 PlayerState appearance,
                                                                 std::shared_ptr<IDebugLogsService> debugLogs,
                                                                 ScreenServices services) {
    return std::make_shared<PlayerViewController>(Private{}, std::move(presenter), appearance,
                                                  std::move(debugLogs), std::move(services));
}

PlayerViewController::~PlayerViewController() = default;

void PlayerViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    // Must come before the presenter's `viewDidLoad`: methods such as `setup` and `setTitle` use
    // the views without checking that they exist.
    buildViews();
    presenter_->viewDidLoad();
}

void PlayerViewController::buildViews() {
    view()->setBackgroundColor(playerBackground());
    // Fills the screen by cropping, which needs clipping; `composeBackground` later swaps in a
    // picture of the exact size.
    backgroundImageView_ = URLImageView::make();
    backgroundImageView_->contentMode = ui::UIViewContentMode::scaleAspectFill;
    backgroundImageView_->setClipsToBounds(true);
    semiDarkView_ = ui::UIView::make();
    // Bedtime covers are darkened further so the screen stays dim at night.
    semiDarkView_->setBackgroundColor(
        ui::UIColor::black().withAlphaComponent(appearance_ == PlayerState::sleep ? 0.5 : 0.3));
    auto gradient = GradientView::make();
    gradient->setStartColor(ui::UIColor::black().withAlphaComponent(0));
    gradient->setEndColor(ui::UIColor::black());
    gradient->setAlpha(0.8);
    gradientView_ = gradient;
    labelsContainer_ = ui::UIView::make();
    titleLabel_ = multilineLabel();
    descriptionLabel_ = multilineLabel();
    labelsContainer_->addSubview(titleLabel_);
    labelsContainer_->addSubview(descriptionLabel_);
    settingsContainer_ = ui::UIView::make();
    auto player = presenter_->meditationPlayer();
    // Stops the program if the session is missing or empty, so `player` can be used below without
    // a check.
    controlViewController_ = PlayerControlViewController::make(player, appearance_);
    // The screen is attached to the controls before the controls are attached to the session, so a
    // report the session sends on being connected already has its full path.
    controlViewController_->delegate = std::static_pointer_cast<PlayerViewController>(shared_from_this());
    player->setDelegate(controlViewController_);
    // Added from back to front: cover, darkening, gradient, texts, settings. The controls and then
    // the blur go on top of these.
    for (const auto& layer : {std::shared_ptr<ui::UIView>(backgroundImageView_), semiDarkView_, gradientView_,
                              labelsContainer_, settingsContainer_})
        view()->addSubview(layer);
    // Child first, then its view, then the notice that the move is done, as view controller
    // containment expects. Asking for the child's view loads it, which also starts its delayed
    // play check.
    addChild(controlViewController_);
    view()->addSubview(controlViewController_->view());
    controlViewController_->didMoveToParentViewController(this);
    blurView_->setAlpha(0);
    // Hidden until it fades in: a clear blur would still be drawn behind everything each frame.
    blurView_->setHidden(true);
    view()->addSubview(blurView_);
}

void PlayerViewController::setupForNavigationController() {
    // The close item belongs to this controller's navigation item, so a strong capture would keep
    // the screen alive through its own button.
    std::weak_ptr<PlayerViewController> weak =
        std::static_pointer_cast<PlayerViewController>(shared_from_this());
    auto closeItem = ui::UIBarButtonItem::make(template_("icon_close"), ui::UIBarButtonItemStyle::plain,
                                               [weak](ui::UIBarButtonItem&) {
                                                   if (auto self = weak.lock()) self->closePlayerAction();
                                               });
    navigationItem().setLeftBarButtonItem(closeItem);
    // The bar lies clear over the cover, its buttons white.
    ui::UINavigationBarAppearance clear;
    clear.configureWithTransparentBackground();
    navigationItem().setStandardAppearance(clear);
    navigationItem().setScrollEdgeAppearance(clear);
    if (auto navigation = navigationController())
        navigation->navigationBar()->setTintColor(ui::UIColor::white());
}

void PlayerViewController::viewWillAppear(bool animated) {
    ZovaViewController::viewWillAppear(animated);
    presenter_->viewWillAppear();
    view()->setNeedsLayout();
}

void PlayerViewController::viewWillDisappear(bool animated) {
    ZovaViewController::viewWillDisappear(animated);
    auto player = presenter_->meditationPlayer();
    // Playback pauses whenever the screen leaves view, not just on closing. A session that is
    // already paused gets no second command.
    if (player->state() == MeditationPlayablePlayingState::playing) player->pause(false);
}

void PlayerViewController::closePlayerAction() {
    auto player = presenter_->meditationPlayer();
    // Pauses before the presenter begins closing, so the sound does not run on during the
    // transition; `viewWillDisappear` then finds nothing playing.
    if (player->state() == MeditationPlayablePlayingState::playing) player->pause(false);
    presenter_->closePlayer(true);
}

void PlayerViewController::setup(const MeditationKind& kind,
                                 const std::optional<foundation::URL>& backgroundURL) {
    // Breathing items have their own animated view and return early: no narrators, no description
    // choice and no cover load, even when a URL is given.
    if (kind.kindCase() == MeditationKind::Case::breathing) {
        view()->setBackgroundColor(breathingBackground());
        breathingView_ = BreathingView::make();
        // Placed just above the gradient, which keeps it below the settings and the transport
        // controls.
        view()->insertSubviewAbove(breathingView_, gradientView_);
        labelsContainer_->setHidden(true);
        backgroundImageView_->setHidden(true);
        return;
    }
    view()->setBackgroundColor(playerBackground());
    const auto which = kind.kindCase();
    // Kinds outside these three, such as timed and open, get no carousel. The pointer stays null
    // for them, and the methods that use it check for that.
    if (which == MeditationKind::Case::regular || which == MeditationKind::Case::sleepStory ||
        which == MeditationKind::Case::tutorial) {
        narratorCarousel_ = PlayerNarratorCarousel::make();
        // The carousel may outlive the presenter's other owners, so its events hold the presenter
        // weakly and are dropped once it is gone.
        std::weak_ptr<IPlayerPresenter> weakPresenter = presenter_;
        narratorCarousel_->onEvent = [weakPresenter](const PlayerNarratorCarousel::Event& event) {
            if (auto presenter = weakPresenter.lock()) presenter->dictorsEvent(event);
        };
        labelsContainer_->addSubview(narratorCarousel_);
    }
    const auto screen = ui::UIScreen::main()->bounds().size;
    // The description is left out when both sides are small: 320 by 568 hides it, while 320 by 693
    // and 375 by 667 show it.
    showsDescription_ = !(screen.width <= 320 && screen.height <= 568);
    descriptionLabel_->setHidden(!showsDescription_);
    // Without a URL the plain background colour stays, under the darkening and gradient layers.
    if (!backgroundURL) return;
    imageloader::ImageOptions options;
    options.downloader =
        AppImageDownloaders::named(AppImageDownloaders::zovaImageDownloader, 1, kImageTimeout);
    backgroundImageView_->setAlpha(1);
    std::weak_ptr<PlayerViewController> weak =
        std::static_pointer_cast<PlayerViewController>(shared_from_this());
    URLImageView::load(backgroundImageView_, *backgroundURL, std::move(options),
                       [weak](const imageloader::RetrieveResult& result) {
                           auto self = weak.lock();
                           // A failed load leaves the screen as it was, and a result arriving
                           // after the screen is gone is ignored.
                           if (!self || !result) return;
                           self->coverImage_ = result->image;
                           // Forgets the last composition; otherwise a new cover at an unchanged
                           // size would be taken as already drawn.
                           self->composedFor_.reset();
                           self->view()->setNeedsLayout();
                       });
}

// Flattens cover, darkening and gradient into a single picture, so three full-screen layers need
// not be blended while the player is shown. `gradientTop` is where the fade to black begins, in
// the view's coordinates.
void PlayerViewController::composeBackground(ui::CGFloat gradientTop) {
    const auto size = view()->bounds().size;
    if (!coverImage_ || size.width <= 0 || size.height <= 0) return;
    // Repeated layout passes with the same size and gradient start cost nothing; a change in
    // either one draws the picture again from the original cover.
    if (composedFor_ && composedFor_->first == size && composedFor_->second == gradientTop) return;
    composedFor_ = std::pair{size, gradientTop};
    const auto cover = *coverImage_;
    const auto darkening = semiDarkView_->backgroundColor().value_or(ui::UIColor::clear());
    const auto composed =
        ui::UIGraphicsImageRenderer(size).image([&](ui::UIGraphicsImageRendererContext& context) {
            // Aspect fill, centred.
            const auto source = cover.size();
            // The larger ratio fills both sides. A 1000 by 1000 cover in a 400 by 800 view gives
            // max(0.4, 0.8) = 0.8, so it is drawn 800 by 800 from x = -200. The lower bound of 1
            // prevents division by zero.
            const auto scale = std::max(size.width / std::max<ui::CGFloat>(source.width, 1),
                                        size.height / std::max<ui::CGFloat>(source.height, 1));
            const ui::CGSize drawn{source.width * scale, source.height * scale};
            cover.draw({(size.width - drawn.width) / 2, (size.height - drawn.height) / 2, drawn.width,
                        drawn.height});
            // Taken from the darkening layer's own colour, so the stronger bedtime value carries
            // over into the picture.
            context.cgContext().setFillColor(darkening);
            context.fill({0, 0, size.width, size.height});
            // Ends at 0.8 black to match the gradient layer, which is full black shown at 0.8
            // alpha.
            const ui::CGGradient gradient{{ui::UIColor::black().withAlphaComponent(0).cgColor(),
                                           ui::UIColor::black().withAlphaComponent(0.8).cgColor()},
                                          {}};
            context.cgContext().drawLinearGradient(gradient, {0, gradientTop}, {0, size.height});
        });
    // The picture already has the view's size, so no further cropping is wanted.
    backgroundImageView_->contentMode = ui::UIViewContentMode::scaleToFill;
    backgroundImageView_->setImage(composed);
    // Both effects are now inside the picture; leaving these layers visible would darken the cover
    // twice.
    semiDarkView_->setHidden(true);
    gradientView_->setHidden(true);
}

void PlayerViewController::applyTitle(const std::string& text) {
    titleLabel_->setAttributedText(styled(text, Fonts::bold(kTitleFontSize), 0));
}

void PlayerViewController::applyDescription(const std::string& text) {
    descriptionLabel_->setAttributedText(styled(text, Fonts::regular(kDescriptionFontSize), 4));
}

void PlayerViewController::setTitle(const std::string& title) {
    // An unchanged title returns early and saves a layout pass.
    if (titleLabel_->attributedText().string() == title) return;
    applyTitle(title);
    view()->setNeedsLayout();
}

void PlayerViewController::setDescription(const std::string& text) {
    // A description that repeats the title is not applied, and the label keeps its earlier text.
    // The check uses the title currently shown, so set the title first when both change.
    if (descriptionLabel_->attributedText().string() == text ||
        titleLabel_->attributedText().string() == text)
        return;
    applyDescription(text);
    view()->setNeedsLayout();
}

void PlayerViewController::configureButton(BottomButton& button, const FeedItem& item) {
    button.configure(item.model);
}

// Replaces the whole row from the first section; further sections and the flag are ignored, and an
// empty list clears the row. `settingsButtons_` and `settingsItems_` are filled in the same order,
// so one index serves both.
void PlayerViewController::updateSettingsItems(const std::vector<SectionData>& sections, bool) {
    for (const auto& button : settingsButtons_) button->removeFromSuperview();
    settingsButtons_.clear();
    settingsItems_ = sections.empty() ? std::vector<FeedItem>{} : sections.front().items;
    std::weak_ptr<IPlayerPresenter> weakPresenter = presenter_;
    for (std::size_t index = 0; index < settingsItems_.size(); ++index) {
        auto button = BottomButton::make();
        configureButton(*button, settingsItems_[index]);
        // Placed by frame: the pin starts at the button's own size.
        button->setFrame({{0, 0}, settingsItems_[index].model.size(kButtonSide)});
        button->setTranslatesAutoresizingMaskIntoConstraints(true);
        // The index stays valid because a new list brings new buttons; the presenter must read it
        // against the same list.
        button->addHighlightingGesture(GestureRecognizerType::default_, [weakPresenter, index] {
            if (auto presenter = weakPresenter.lock()) presenter->settingsItemTapped(index);
        });
        settingsContainer_->addSubview(button);
        settingsButtons_.push_back(button);
    }
    view()->setNeedsLayout();
}

void PlayerViewController::updateSettingsItem(const FeedItem& item) {
    // Buttons of these two kinds are left as they are by a single-item update.
    if (item.kind == FeedItem::Kind::duration || item.kind == FeedItem::Kind::backgroundSounds) return;
    for (std::size_t index = 0; index < settingsItems_.size(); ++index) {
        if (settingsItems_[index].kind != item.kind) continue;
        settingsItems_[index] = item;
        // Restyles the existing button and keeps its tap gesture. The loop goes on after a match,
        // so several items of one kind would all be updated.
        configureButton(*settingsButtons_[index], item);
    }
    view()->setNeedsLayout();
}

// Finds a button by the kind of its item, for example to anchor a tip; null when the row has no
// such item.
std::shared_ptr<ui::UIView> PlayerViewController::settingsItemView(FeedItem::Kind kind) const {
    for (std::size_t index = 0; index < settingsItems_.size(); ++index)
        if (settingsItems_[index].kind == kind) return settingsButtons_[index];
    return nullptr;
}

void PlayerViewController::updateBarButtons(const std::vector<PlayerBarButtonState>& states) {
    std::vector<std::shared_ptr<ui::UIBarButtonItem>> items;
    std::weak_ptr<IPlayerPresenter> weakPresenter = presenter_;
    // Takes the presenter method as a pointer, so share and favourite use the same weak-reference
    // handling.
    auto item = [&](const char* image, void (IPlayerPresenter::*action)()) {
        return ui::UIBarButtonItem::make(template_(image), ui::UIBarButtonItemStyle::plain,
                                         [weakPresenter, action](ui::UIBarButtonItem&) {
                                             if (auto presenter = weakPresenter.lock())
                                                 ((*presenter).*action)();
                                         });
    };
    for (const auto& state : states) {
        if (!state.isShown()) continue;
        switch (state.kind) {
            case PlayerBarButtonState::Kind::download:
                // A null download item is skipped rather than leaving an empty place in the bar.
                if (auto download = makeDownloadBarItem()) items.push_back(std::move(download));
                break;
            case PlayerBarButtonState::Kind::share:
                items.push_back(item("share", &IPlayerPresenter::shareTapped));
                break;
            case PlayerBarButtonState::Kind::favourite:
                items.push_back(item(state.favourite == PlayerBarButtonState::Favourite::favourite
                                         ? "icon_heart_filled"
                                         : "icon_heart",
                                     &IPlayerPresenter::favouriteTapped));
                break;
        }
    }
    const auto shown = navigationItem().rightBarButtonItems().size();
    navigationItem().setRightBarButtonItems(std::move(items), shown > 0 && shown != items.size());
}

void PlayerViewController::prepareForOverview() {
    if (showsDictorInfo()) dismissDictorInfo();
    navigationItem().setRightBarButtonItems({}, true);
    // Shown before the fade starts, as a hidden view would stay invisible whatever its alpha.
    blurView_->setHidden(false);
    std::weak_ptr<ui::UIVisualEffectView> blur = blurView_;
    ui::UIView::animate(0.27, 0, ui::UIViewAnimationOptions::curveEaseOut, [blur] {
        if (auto strong = blur.lock()) strong->setAlpha(1);
    });
}

// The delegate hears of closing before the transition starts, and also when there turns out to be
// nothing to pop or dismiss.
void PlayerViewController::close(bool animated) {
    if (auto listener = delegate.lock()) listener->playerDidClose();
    auto navigation = navigationController();
    // With other screens below it the player is popped. As the sole screen of its own navigation
    // controller, which is how `PlayerAssembly` sets it up, it is dismissed by whoever presented
    // that controller.
    if (navigation && navigation->viewControllers().size() > 1) {
        navigation->popViewController(animated);
        return;
    }
    if (auto presenting = (navigation ? std::static_pointer_cast<ui::UIViewController>(navigation)
                                      : std::static_pointer_cast<ui::UIViewController>(shared_from_this()))
                              ->presentingViewController())
        presenting->dismiss(animated);
}

void PlayerViewController::showTutorial(std::function<void()> completion) {
    // The tutorial is shown in the window, so without one the call is just logged and the
    // completion does not run.
    if (!view()->window()) {
        if (debugLogs_) debugLogs_->log("tutorial can not show");
        return;
    }
    TutorialView::make(std::move(completion))->show(view()->window());
}

// Prefers the navigation controller, which covers the bar as well; a screen used without one
// presents from itself.
std::shared_ptr<ui::UIViewController> PlayerViewController::sheetPresenter() {
    auto navigation = navigationController();
    if (navigation) return navigation;
    return std::static_pointer_cast<ui::UIViewController>(shared_from_this());
}

std::shared_ptr<ISleepTimerSheetHost> PlayerViewController::sleepTimerSheetHost() {
    return std::static_pointer_cast<PlayerViewController>(shared_from_this());
}

void PlayerViewController::presentActionSheet(ActionSheetModel model) {
    auto sheet = ActionSheetAssembly::make(std::move(model));
    // Kept so the screen can still reach the sheet after it has been presented.
    actionSheet_ = sheet;
    ActionSheetAssembly::present(sheet);
}

void PlayerViewController::dismissPresented(std::function<void()> completion) {
    sheetPresenter()->dismiss(true, std::move(completion));
}

void PlayerViewController::dismissPopup(const std::string& name) {
    ui::OverlayEntryPresenter::shared().dismiss(name);
}

void PlayerViewController::updateDictorsItems(
    const std::vector<DictorsItemsDataSourceFactory::SectionData>& sections) {
    // Items without a carousel ignore narrator updates, so the presenter need not know which kind
    // is shown.
    if (!narratorCarousel_) return;
    narratorCarousel_->setItems(sections.empty() ? std::vector<PlayerNarratorCarousel::Item>{}
                                                 : sections.front().items);
    view()->setNeedsLayout();
}

void PlayerViewController::setDictorName(const std::string& name) {
    if (narratorCarousel_) narratorCarousel_->setName(name);
}

void PlayerViewController::scrollToDictor(std::size_t index) {
    if (!narratorCarousel_) return;
    // New narrators only request a layout. It is carried out now, so the scroll works with current
    // positions rather than those of the old list.
    view()->layoutIfNeeded();
    narratorCarousel_->scrollTo(index, true);
}

// Looks at the type of what is presented, so an open sheet does not count as a tip.
bool PlayerViewController::showsPopView() const {
    auto navigation = navigationController();
    return navigation &&
           std::dynamic_pointer_cast<TipUIPopoverViewController>(navigation->presentedViewController());
}

void PlayerViewController::dismissPopView() {
    // The check keeps this from closing a different screen presented over the player.
    if (showsPopView()) navigationController()->dismiss(false);
}

// Returns whether the tip was presented, so the caller can tell a shown tip from one that must
// wait. It gives way to anything the navigation controller already presents.
bool PlayerViewController::showTip(const std::string& text, const std::shared_ptr<ui::UIView>& anchor) {
    auto navigation = navigationController();
    if (!navigation || !anchor || navigation->presentedViewController()) return false;
    // An anchor that has no size yet, such as a button before its first layout, gives the popover
    // nothing to point at.
    if (anchor->convert(anchor->bounds(), view().get()).isEmpty()) return false;
    auto tip = TipUIPopoverViewController::make(PopupTip{text}, anchor);
    // The transport controls, with the progress bar, stay visible beside the tip.
    if (controlViewController_) tip->keepClear = controlViewController_->view();
    navigation->present(tip, false);
    return true;
}

std::shared_ptr<ui::UIView> PlayerViewController::dictorItemView(std::size_t index) const {
    return narratorCarousel_ ? narratorCarousel_->portraitView(index) : nullptr;
}

// Nothing to do: the transport controls have already drawn the status before passing it on.
void PlayerViewController::controlStatusChanged(const MeditationPlayableStatus&) {}

void PlayerViewController::controlPlayingStateChanged(MeditationPlayablePlayingState state,
                                                      const MeditationPlayableStatus& status) {
    // The play button is already up to date at this point; the presenter handles the other effects
    // of the change.
    presenter_->playingStateChanged(state, status);
}

}  // namespace zova
