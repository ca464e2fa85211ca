#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/PopView/PopViewTypes.hpp"
#include "declarative/View.hpp"
#include "foundation/NotificationCenter.hpp"
#include "foundation/Timer.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIFont.hpp"
#include "ui/UILabel.hpp"
#include "ui/UISwipeGestureRecognizer.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewController.hpp"

namespace zova {

// A bubble with a pointer arrow shown inside a container next to a rectangle of it (`from`):
// plain or attributed text, a custom view or declarative content. It measures its content,
// places itself on the chosen side (kept inside the container), draws the bubble, comes in and
// goes out animated, can repeat an attention animation, and hides on a tap, a tap or swipe
// outside, or after a duration. Screens keep it weakly and hide it when the user acts.
class PopView : public ui::UIView {
public:
    using Handler = std::function<void(PopView&)>;
    using CustomAnimation = std::function<void(std::function<void()> completion)>;

    static std::shared_ptr<PopView> make(const ui::CGRect& frame = {});
    explicit PopView(const ui::CGRect& frame = {});
    ~PopView() override;

    // Look.
    std::optional<std::string> text;
    ui::UIFont font = Fonts::body();
    ui::UIColor textColor = ui::UIColor::white();
    ui::NSTextAlignment textAlignment = ui::NSTextAlignment::center;
    ui::UIColor bubbleColor = ui::UIColor::red();
    ui::UIColor borderColor = ui::UIColor::clear();
    ui::CGFloat borderWidth = 0;
    ui::CGFloat cornerRadius = 4;
    bool isRounded = false;
    ui::UIColor shadowColor = ui::UIColor::clear();
    ui::CGSize shadowOffset;
    float shadowRadius = 0;
    float shadowOpacity = 0;
    // Geometry.
    ui::CGFloat offset = 0;
    ui::CGFloat padding = 6;
    ui::UIEdgeInsets edgeInsets;
    ui::CGSize arrowSize{8, 8};
    ui::CGFloat arrowRadius = 0;
    ui::CGFloat edgeMargin = 0;
    ui::CGFloat bubbleOffset = 0;
    ui::CGFloat arrowOffset = 0;
    bool constrainInContainerView = true;
    // Timing.
    double animationIn = 0.4, animationOut = 0.2, delayIn = 0, delayOut = 0;
    PopViewEntranceAnimation entranceAnimation = PopViewEntranceAnimation::scale;
    PopViewExitAnimation exitAnimation = PopViewExitAnimation::scale;
    PopViewActionAnimation actionAnimation;
    double actionAnimationIn = 1.2, actionAnimationOut = 1.0, actionDelayIn = 0, actionDelayOut = 0;
    // Mask and behaviour.
    ui::UIColor maskColor = ui::UIColor::black().withAlphaComponent(0.6);
    bool shouldShowMask = false;
    bool shouldDismissOnTap = true;
    bool shouldDismissOnTapOutside = true;
    bool shouldConsiderOriginatingFrameAsPopView = false;
    bool shouldDismissOnSwipeOutside = false;
    bool startActionAnimationOnShow = true;
    ui::UISwipeGestureRecognizerDirection swipeRemoveGestureDirection() const { return swipeDirection_; }
    void setSwipeRemoveGestureDirection(ui::UISwipeGestureRecognizerDirection direction);
    // Handlers.
    Handler tapHandler, tapOutsideHandler, swipeOutsideHandler, appearHandler, dismissHandler;
    CustomAnimation entranceAnimationHandler, exitAnimationHandler;

    // The rectangle pointed at, in the container's coordinates; setting it lays the bubble out.
    ui::CGRect from() const { return from_; }
    void setFrom(const ui::CGRect& from);

    // State, written by the pop view.
    ui::CGPoint arrowPosition() const { return arrowPosition_; }
    std::shared_ptr<ui::UIView> containerView() const { return containerView_.lock(); }
    PopViewDirection direction() const { return direction_; }
    bool isAnimating() const { return isAnimating_; }
    const std::shared_ptr<ui::UIView>& backgroundMask() const { return backgroundMask_; }
    const std::shared_ptr<ui::UITapGestureRecognizer>& tapGestureRecognizer() const { return tap_; }
    const std::optional<ui::NSAttributedString>& attributedText() const { return attributedText_; }
    ui::CGRect textBounds() const { return textBounds_; }
    const std::shared_ptr<ui::UIView>& customView() const { return customView_; }
    const std::shared_ptr<ui::UIViewController>& hostingController() const { return hostingController_; }
    const std::shared_ptr<ui::UILabel>& label() const { return label_; }
    bool shouldBounce() const { return shouldBounce_; }
    const std::shared_ptr<foundation::Timer>& dismissTimer() const { return dismissTimer_; }
    std::optional<bool> isApplicationInBackground() const { return inBackground_; }
    bool isVisible() const { return superview() != nullptr; }

    // Showing; a duration hides the bubble that many seconds after its entrance.
    void show(const std::string& text, PopViewDirection direction, ui::CGFloat maxWidth,
              const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
              std::optional<double> duration = {});
    void show(const ui::NSAttributedString& attributedText, PopViewDirection direction, ui::CGFloat maxWidth,
              const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
              std::optional<double> duration = {});
    void show(const std::shared_ptr<ui::UIView>& customView, PopViewDirection direction,
              const std::shared_ptr<ui::UIView>& in, const ui::CGRect& from,
              std::optional<double> duration = {});
    void show(declarative::View rootView, PopViewDirection direction, const std::shared_ptr<ui::UIView>& in,
              const ui::CGRect& from, const std::shared_ptr<ui::UIViewController>& parent,
              std::optional<double> duration = {});
    // Content changes while shown.
    void update(const std::string& text);
    void update(const ui::NSAttributedString& attributedText);
    void update(const std::shared_ptr<ui::UIView>& customView);

    // `then` hears true once the bubble is removed, false when the call is refused (an
    // animation runs and `forced` is false).
    void hide(bool forced = false, std::function<void(bool)> then = nullptr);
    void startActionAnimation();
    void stopActionAnimation(std::function<void()> completion = nullptr);
    void performEntranceAnimation(std::function<void()> completion);
    void performExitAnimation(std::function<void()> completion);

    // Layout helpers (also for tests): frame and arrow tip for the vertical and horizontal sides,
    // and a rectangle moved inside the container.
    std::pair<ui::CGRect, ui::CGPoint> setupVertically();
    std::pair<ui::CGRect, ui::CGPoint> setupHorizontally();
    ui::CGRect rectContained(const ui::CGRect& rect) const;
    // The outline of a bubble; reads no state.
    static ui::UIBezierPath pathWith(const ui::CGRect& rect, const ui::CGRect& frame,
                                     PopViewDirection direction, ui::CGSize arrowSize,
                                     ui::CGPoint arrowPosition, ui::CGFloat arrowRadius,
                                     ui::CGFloat borderWidth, ui::CGFloat radius);

    void draw(const ui::CGRect& rect) override;
    void handleTap(ui::UITapGestureRecognizer& recognizer);
    void handleTapOutside(ui::UITapGestureRecognizer& recognizer);
    void handleSwipeOutside(ui::UISwipeGestureRecognizer& recognizer);

private:
    // The view itself, held weakly by the animations and timers it starts.
    std::weak_ptr<PopView> weakSelf() { return std::static_pointer_cast<PopView>(shared_from_this()); }
    ui::CGRect from_;
    ui::CGPoint arrowPosition_;
    std::weak_ptr<ui::UIView> containerView_;
    PopViewDirection direction_ = PopViewDirection::none;
    bool isAnimating_ = false;
    std::shared_ptr<ui::UIView> backgroundMask_;
    std::shared_ptr<ui::UITapGestureRecognizer> tap_;
    std::optional<ui::NSAttributedString> attributedText_;
    std::shared_ptr<ui::UITapGestureRecognizer> tapRemove_;
    std::shared_ptr<ui::UISwipeGestureRecognizer> swipe_;
    ui::UISwipeGestureRecognizerDirection swipeDirection_ = ui::UISwipeGestureRecognizerDirection::right;
    std::shared_ptr<foundation::Timer> dismissTimer_;
    ui::CGRect textBounds_;
    ui::CGFloat maxWidth_ = 0;
    std::shared_ptr<ui::UIView> customView_;
    std::shared_ptr<ui::UIViewController> hostingController_;
    std::optional<bool> inBackground_;
    std::shared_ptr<ui::UILabel> label_ = ui::UILabel::make();
    bool shouldBounce_ = false;
    std::vector<foundation::NotificationObserver> observers_;

    void setup();
    // The label shows the text in the pop view's font, colour and alignment (or the attributed text).
    void applyLabelText();
    ui::CGSize contentSize() const;
    void placeForDirection(ui::CGRect& frame);
    void setupMaskAndRecognizers();
    void prepareToShow(PopViewDirection direction, const std::shared_ptr<ui::UIView>& in);
    void showNow(std::optional<double> duration);
    void addToContainer();
    void entranceEnded(std::optional<double> duration);
    void removalSteps();
    void resetAnimations();
    void bounceStep(ui::CGAffineTransform translation);
    void updateContent(std::function<void()> apply);
    void dismissActionAnimation(std::function<void()> completion);
};

}  // namespace zova
