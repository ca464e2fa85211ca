/*
 * Shows the player's transport controls and keeps them in step with playback. The kind given at
 * creation decides which side buttons and seek labels are made; those left out stay null, and the
 * shared loops skip them. Changes to time, playing state or status are stored in fields, and the
 * refresh methods carry them to the subviews. Status moves the view between a ready look and a
 * loading look that swaps the current time for a spinner. Layout is done by frames from the bottom
 * up: the play button is placed first, and the bar and labels take their position from it.
 */
#include "Presentation/UserStories/6.Player/Views/Controls/PlayerControlView.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Presentation/AppShell/Base/Controllers/Interactor.hpp"
#include "Services/ContentStore/DurationString.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIWindow.hpp"

namespace zova {
namespace {

constexpr ui::CGFloat kTimeFontSize = 13;
constexpr ui::CGFloat kSeekFontSize = 9;
constexpr ui::CGFloat kSeekLabelGap = 4;
// Raises the spinner above the top of the time label row it shares.
constexpr ui::CGFloat kSpinnerLift = 5;

std::shared_ptr<ui::UILabel> label(ui::CGFloat size, ui::UIColor colour) {
    auto made = ui::UILabel::make();
    made->setFont(Fonts::regular(size));
    made->setTextColor(colour);
    return made;
}

// A missing image leaves the button without an icon but still creates it, so the view keeps its
// side buttons.
std::shared_ptr<ui::UIButton> sideButton(const char* image) {
    auto button = ui::UIButton::make(ui::UIButtonType::system);
    button->setTintColor(ui::UIColor::white());
    if (auto named = ui::UIImage::named(image))
        button->setImage(named->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate),
                         ui::UIControlState::normal);
    return button;
}

// These kinds hide both time labels and show the pause icon while the state is pseudoPlaying.
bool isTimerKind(PlayerControlView::Kind kind) {
    using Kind = PlayerControlView::Kind;
    return kind == Kind::timed || kind == Kind::open || kind == Kind::breathing;
}

}  // namespace

// Sleep stories, tutorials and soundscape meditations share the regular controls, seek labels
// included. The switch has no default; the last return answers a value outside the listed cases.
PlayerControlView::Kind PlayerControlView::kindFor(const MeditationKind& kind) {
    switch (kind.kindCase()) {
        case MeditationKind::Case::timed:
            return Kind::timed;
        case MeditationKind::Case::open:
            return Kind::open;
        case MeditationKind::Case::music:
            return Kind::musicAlbum;
        case MeditationKind::Case::soundscape:
            return Kind::soundscape;
        case MeditationKind::Case::breathing:
            return Kind::breathing;
        case MeditationKind::Case::regular:
        case MeditationKind::Case::sleepStory:
        case MeditationKind::Case::tutorial:
        case MeditationKind::Case::soundscapeMeditation:
            return Kind::regular;
    }
    return Kind::regular;
}

// A timed session falls between the groups: its bar and centre view are shown, but it can't be
// dragged. Breathing hides the bar as well as the centre.
PlayerProgressView::Flags PlayerControlView::progressFlags(Kind kind) {
    return {.isPanningEnable = kind == Kind::regular || kind == Kind::musicAlbum || kind == Kind::soundscape,
            .hideCenterView = kind == Kind::open || kind == Kind::breathing,
            .hideProgressBar = kind == Kind::breathing};
}

PlayerControlView::PlayerControlView(Private, Kind kind, PlayerState appearance)
    : kind_(kind), appearance_(appearance) {}

// setUp runs after the shared pointer owns the view. Inside the constructor weak_from_this, which
// refreshState uses, would still be empty.
std::shared_ptr<PlayerControlView> PlayerControlView::make(Kind kind, PlayerState appearance) {
    auto view = std::make_shared<PlayerControlView>(Private{}, kind, appearance);
    view->setUp();
    return view;
}

// Every part has to exist before the refresh calls at the end, as those use the play button, the
// labels and the progress view without a null check.
void PlayerControlView::setUp() {
    setBackgroundColor(ui::UIColor::clear());
    containerView_ = ui::UIView::make();
    containerView_->setBackgroundColor(ui::UIColor::clear());
    containerView_->setClipsToBounds(true);
    addSubview(containerView_);
    playButton_ = BottomButton::make();
    BottomButtonModel model;
    model.state = BottomButtonState::custom(playButtonSide, playButtonSide);
    model.imageColor = ui::UIColor::white();
    model.imageSide = playImageSide;
    playButton_->configure(model);
    // Placed by frame in `layoutSubviews`.
    playButton_->setFrame({0, 0, playButtonSide, playButtonSide});
    // Frames set by hand need the autoresizing translation left on; otherwise Auto Layout would
    // expect constraints for this button.
    playButton_->setTranslatesAutoresizingMaskIntoConstraints(true);
    containerView_->addSubview(playButton_);
    // Left and right buttons are made as a pair, and so are the seek labels, which come with the
    // regular kind alone. Timer kinds get neither.
    if (kind_ == Kind::regular) {
        leftButton_ = sideButton("icon_back");
        rightButton_ = sideButton("icon_forward");
        backSeekLabel_ = label(kSeekFontSize, ui::UIColor::white());
        forwardSeekLabel_ = label(kSeekFontSize, ui::UIColor::white());
    } else if (kind_ == Kind::musicAlbum || kind_ == Kind::soundscape) {
        leftButton_ = sideButton("icon_previous");
        rightButton_ = sideButton("icon_next");
    }
    for (const auto& view :
         {std::shared_ptr<ui::UIView>(leftButton_), std::shared_ptr<ui::UIView>(rightButton_),
          std::shared_ptr<ui::UIView>(backSeekLabel_), std::shared_ptr<ui::UIView>(forwardSeekLabel_)})
        if (view) containerView_->addSubview(view);
    for (const auto& seek : {backSeekLabel_, forwardSeekLabel_})
        if (seek) seek->setHidden(true);
    progressView_ = PlayerProgressView::make(progressFlags(kind_));
    currentTimeLabel_ = label(kTimeFontSize, ui::UIColor::white().withAlphaComponent(0.5));
    endTimeLabel_ = label(kTimeFontSize, ui::UIColor::white().withAlphaComponent(0.5));
    loaderView_ = ui::UIActivityIndicatorView::make(ui::UIActivityIndicatorViewStyle::medium);
    loaderView_->setColor(ui::UIColor::white());
    // The spinner is present from the start but invisible until applyLoadingLook raises its alpha.
    loaderView_->setAlpha(0);
    for (const auto& view :
         {std::shared_ptr<ui::UIView>(progressView_), std::shared_ptr<ui::UIView>(currentTimeLabel_),
          std::shared_ptr<ui::UIView>(endTimeLabel_), std::shared_ptr<ui::UIView>(loaderView_)})
        containerView_->addSubview(view);
    // Timer kinds keep their labels, merely hidden, so the refresh and layout code can use them
    // without asking for the kind.
    currentTimeLabel_->setHidden(!showsTimeLabels());
    endTimeLabel_->setHidden(!showsTimeLabels());
    // The fields are set directly and the refresh calls follow, so icon and texts are right before
    // the first report comes in.
    playingState = MeditationPlayablePlayingState::pseudoPlaying;
    refreshPlayButton();
    refreshCurrentTime();
    refreshEndTime();
    // notReady changes nothing in refreshState: the view keeps the look built above until another
    // status arrives.
    state = MeditationPlayableStatus::notReady();
    refreshState();
}

// The left button stands for both, since setUp makes the two together.
bool PlayerControlView::showsSideButtons() const { return leftButton_ != nullptr; }
bool PlayerControlView::showsTimeLabels() const { return !isTimerKind(kind_); }

// While playing, the icon offers pause, and while paused it offers play. pseudoPlaying depends on
// the kind: a timer already looks as if it runs, the others still wait for play.
const char* PlayerControlView::playButtonImageName() const {
    switch (playingState) {
        case MeditationPlayablePlayingState::playing:
            return "icon_pause";
        case MeditationPlayablePlayingState::paused:
            return "icon_play";
        case MeditationPlayablePlayingState::pseudoPlaying:
            return isTimerKind(kind_) ? "icon_pause" : "icon_play";
    }
    return "icon_play";
}

// If the image can't be found, the button keeps the icon it had.
void PlayerControlView::refreshPlayButton() {
    if (auto image = ui::UIImage::named(playButtonImageName()))
        playButton_->setImage(image->withRenderingMode(ui::UIImageRenderingMode::alwaysTemplate));
}

// Labels are sized from their text, so a new time needs a new layout pass.
void PlayerControlView::refreshCurrentTime() {
    currentTimeLabel_->setText(durationString(currentSeconds));
    setNeedsLayout();
}

void PlayerControlView::refreshEndTime() {
    // A total of 0 stands for a length not known yet and shows dashes instead of a zero time.
    endTimeLabel_->setText(totalSeconds == 0 ? "--:--" : durationString(totalSeconds));
    setNeedsLayout();
}

// The label gets the time as given, while the bar gets a fraction held within 0 and 1: 30 of 120
// seconds is 0.25, and 130 of 120 stops at 1.
void PlayerControlView::setCurrentTime(double seconds) {
    currentSeconds = seconds;
    refreshCurrentTime();
    const double quotient = totalSeconds == 0 ? seconds : seconds / totalSeconds;
    // The finite test is needed because std::clamp would pass NaN on to the bar.
    const double fraction = std::isfinite(quotient) ? std::clamp(quotient, 0.0, 1.0) : 0.0;
    progressView_->changingAudioProgress = fraction;
    progressView_->updatePosition();
    progressView_->audioProgress = fraction;
}

void PlayerControlView::refreshSeekLabels() {
    // The cast drops fractions, so an interval of 15.7 reads as 15.
    const auto text = std::to_string(static_cast<long long>(seekInterval)) + localized("player_second");
    for (const auto& seek : {backSeekLabel_, forwardSeekLabel_})
        if (seek) seek->setText(text);
    setNeedsLayout();
    // Lays out at once, so the labels are centred under their buttons for the new text before this
    // returns.
    layoutIfNeeded();
}

// Call this after changing `state`. ready fades the controls in, while downloading and error
// switch to the loading look without a fade.
void PlayerControlView::refreshState() {
    switch (state.statusCase()) {
        case MeditationPlayableStatus::Case::ready: {
            // The animation block holds the view weakly, so a pending fade neither keeps a closed
            // player alive nor touches a destroyed one.
            std::weak_ptr<ui::UIView> weakSelf = weak_from_this();
            ui::UIView::animate(readyFadeSeconds, [weakSelf] {
                if (auto self = std::static_pointer_cast<PlayerControlView>(weakSelf.lock()))
                    self->applyReadyLook();
            });
            loaderView_->stopAnimating();
            break;
        }
        // An error looks like a download: the controls stay locked and the spinner turns until
        // ready is set.
        case MeditationPlayableStatus::Case::downloading:
        case MeditationPlayableStatus::Case::error:
            applyLoadingLook();
            break;
        // Leaves the present look as it is, be it ready or loading.
        case MeditationPlayableStatus::Case::notReady:
            break;
    }
}

// Undoes applyLoadingLook. A view dimmed or hidden there must be listed here too, or it would stay
// that way once playback is ready.
void PlayerControlView::applyReadyLook() {
    isUserInteractionEnabled = true;
    for (const auto& view :
         {std::shared_ptr<ui::UIView>(leftButton_), std::shared_ptr<ui::UIView>(rightButton_),
          std::shared_ptr<ui::UIView>(progressView_), std::shared_ptr<ui::UIView>(playButton_),
          std::shared_ptr<ui::UIView>(backSeekLabel_), std::shared_ptr<ui::UIView>(forwardSeekLabel_),
          std::shared_ptr<ui::UIView>(currentTimeLabel_), std::shared_ptr<ui::UIView>(endTimeLabel_),
          progressView_->positionView(), progressView_->positionCenterView()})
        if (view) view->setAlpha(1);
    loaderView_->setAlpha(0);
}

// Sets fixed values rather than toggling, so repeated download reports do no harm. The end time
// stays readable, as do the dimmed buttons.
void PlayerControlView::applyLoadingLook() {
    // Switches off touches for the whole view, play button and bar included, until applyReadyLook
    // turns them on again.
    isUserInteractionEnabled = false;
    for (const auto& view :
         {std::shared_ptr<ui::UIView>(leftButton_), std::shared_ptr<ui::UIView>(rightButton_),
          std::shared_ptr<ui::UIView>(playButton_), std::shared_ptr<ui::UIView>(backSeekLabel_),
          std::shared_ptr<ui::UIView>(forwardSeekLabel_)})
        if (view) view->setAlpha(0.5);
    progressView_->setAlpha(1);
    // The current time gives way to the spinner, which layoutBarAndLabels places at the same left
    // edge.
    currentTimeLabel_->setAlpha(0);
    endTimeLabel_->setAlpha(1);
    for (const auto& view : {progressView_->positionView(), progressView_->positionCenterView()})
        if (view) view->setAlpha(0);
    loaderView_->setAlpha(1);
    loaderView_->startAnimating();
}

ui::CGFloat PlayerControlView::bottomSpace() const {
    auto window = Interactor::activeWindow();
    // Without an active window the safe area counts as 0 and just the gap remains.
    return (window ? window->safeAreaInsets().bottom : 0) + bottomGap;
}

ui::CGFloat PlayerControlView::preferredHeight() const {
    const auto labelHeight = std::max(currentTimeLabel_->intrinsicContentSize().height,
                                      endTimeLabel_->intrinsicContentSize().height);
    // Adds up the rows that layoutSubviews stacks, so a change to the spacing there has to be
    // matched here. The taller label counts, and hidden labels count as well, so timer kinds
    // reserve the same row.
    return labelHeight + 36 + topInset + playButtonSide + bottomSpace();
}

void PlayerControlView::layoutSubviews() {
    containerView_->setFrame(bounds());
    const auto size = containerView_->bounds().size;
    const ui::CGRect content{sideInset, topInset, size.width - 2 * sideInset,
                             size.height - topInset - bottomSpace()};
    // Has to come before the bar and labels, which read the play button's new frame.
    layoutButtons(content);
    layoutBarAndLabels(content);
}

// Centres the row of side images, gaps and play button as one block. Images of different widths
// therefore push the play button off centre: with 30 on the left and 20 on the right it sits 5
// points to the right.
void PlayerControlView::layoutButtons(const ui::CGRect& content) {
    const auto height = containerView_->bounds().height();
    const ui::CGFloat playY = height - bottomSpace() - playButtonSide;
    // A missing button measures zero, so the sums below need no separate path for it.
    auto imageSize = [](const std::shared_ptr<ui::UIButton>& button) {
        return button ? button->intrinsicContentSize() : ui::CGSize{};
    };
    const auto left = imageSize(leftButton_);
    const auto right = imageSize(rightButton_);
    const ui::CGFloat rowWidth =
        playButtonSide + (leftButton_ ? left.width + right.width + 2 * buttonSpacing : 0);
    // Measured from the content's left edge, not the container's: 300 of content and a row of 200
    // give 50. sideInset is added back wherever a frame is set.
    const ui::CGFloat rowX = content.minX() + (content.width() - rowWidth) / 2 - sideInset;
    const ui::CGFloat playX = rowX + (leftButton_ ? left.width + buttonSpacing : 0) + sideInset;
    playButton_->setFrame({playX, playY, playButtonSide, playButtonSide});
    // No side buttons means no seek labels either, so nothing is left to place.
    if (!leftButton_) return;
    const ui::CGFloat centreY = playY + playButtonSide / 2;
    // The frame reaches buttonOutset past the image on each side. That enlarges the touch area
    // while the gaps are still measured between the images.
    auto place = [&](const std::shared_ptr<ui::UIButton>& button, ui::CGSize image, ui::CGFloat x) {
        button->setFrame({x + sideInset - buttonOutset, centreY - image.height / 2 - buttonOutset,
                          image.width + 2 * buttonOutset, image.height + 2 * buttonOutset});
    };
    place(leftButton_, left, rowX);
    // Skips the left image, both gaps and the play button to reach the right image's edge.
    place(rightButton_, right, rowX + left.width + 2 * buttonSpacing + playButtonSide);
    for (auto [seek, button] :
         {std::pair{backSeekLabel_, leftButton_}, std::pair{forwardSeekLabel_, rightButton_}}) {
        if (!seek) continue;
        const auto fit = seek->intrinsicContentSize();
        seek->setFrame({button->frame().midX() - fit.width / 2,
                        button->frame().maxY() - buttonOutset + kSeekLabelGap, fit.width, fit.height});
    }
}

void PlayerControlView::layoutBarAndLabels(const ui::CGRect& content) {
    const auto current = currentTimeLabel_->intrinsicContentSize();
    const auto end = endTimeLabel_->intrinsicContentSize();
    const auto labelHeight = std::max(current.height, end.height);
    // Works upwards from the play button. With its top at 200 and labels 16 high, the labels start
    // at 172 and end at 188, 12 points above the button, and the bar sits labelGap above them.
    const ui::CGFloat barY = playButton_->frame().minY() - 12 - barHeight - labelGap - labelHeight;
    progressView_->setFrame({sideInset, barY, content.width(), barHeight});
    const ui::CGFloat labelY = barY + barHeight + labelGap;
    currentTimeLabel_->setFrame({sideInset, labelY, current.width, current.height});
    // Placed from the right edge by its own width, so a longer time grows to the left.
    endTimeLabel_->setFrame({bounds().width() - sideInset - end.width, labelY, end.width, end.height});
    loaderView_->setFrame({sideInset, labelY - kSpinnerLift, spinnerSide, spinnerSide});
}

}  // namespace zova
