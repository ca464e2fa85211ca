#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/UIPageViewControllerDataSource.hpp"
#include "ui/UIPageViewControllerDelegate.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

class UIPanGestureRecognizer;

enum class UIPageViewControllerTransitionStyle { pageCurl, scroll };
enum class UIPageViewControllerNavigationOrientation { horizontal, vertical };
enum class UIPageViewControllerNavigationDirection { forward, reverse };

// Shows one page (a child controller) at a time and turns to the next or previous one: in
// code with `setViewControllers`, or by a swipe, which follows the finger, asks the data source
// for the neighbour and turns when the swipe went past half the page or was fast enough
// (falling back otherwise). Pages slide side by side (the scroll style; a curl turns the same
// way here). Pages are children whose appearance follows their views into and out of the view
// tree.
class UIPageViewController : public UIViewController {
public:
    using TransitionStyle = UIPageViewControllerTransitionStyle;
    using NavigationOrientation = UIPageViewControllerNavigationOrientation;
    using NavigationDirection = UIPageViewControllerNavigationDirection;
    using Completion = std::function<void(bool finished)>;

    static constexpr double turnDuration = 0.3;
    // A release faster than this (points per second) turns the page whatever the distance.
    static constexpr CGFloat turnVelocity = 300;

    explicit UIPageViewController(TransitionStyle style = TransitionStyle::scroll,
                                  NavigationOrientation orientation = NavigationOrientation::horizontal,
                                  CGFloat interPageSpacing = 0);
    ~UIPageViewController() override;

    TransitionStyle transitionStyle() const { return style_; }
    NavigationOrientation navigationOrientation() const { return orientation_; }
    CGFloat interPageSpacing() const { return spacing_; }
    std::weak_ptr<UIPageViewControllerDataSource> dataSource;
    std::weak_ptr<UIPageViewControllerDelegate> delegate;

    // The shown page (one, or none before the first is set).
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return pages_; }
    // Shows `controllers.front()` (one page at a time; further ones are ignored, none clears).
    // Animated, it slides in from the side `direction` names; the completion runs after.
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                            NavigationDirection direction, bool animated, Completion completion = nullptr);

    const std::shared_ptr<UIPanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

    void loadView() override;

private:
    friend class PageRootView;

    TransitionStyle style_;
    NavigationOrientation orientation_;
    CGFloat spacing_;
    std::vector<std::shared_ptr<UIViewController>> pages_;
    std::shared_ptr<UIPanGestureRecognizer> pan_;
    // A page turning in (by code or by a finger) and where the pages are along the axis.
    std::shared_ptr<UIViewController> incoming_;
    int incomingSide_ = 0;  // +1: after (from the right or bottom), -1: before
    CGFloat offset_ = 0;
    bool dragging_ = false;
    bool animating_ = false;
    bool toldDelegate_ = false;
    double lastMove_ = 0;
    std::uint64_t turnGeneration_ = 0;
    std::function<void()> finishTurn_;

    CGFloat pageLength() const;
    void layoutPages();
    void install(const std::shared_ptr<UIViewController>& page);
    void uninstall(const std::shared_ptr<UIViewController>& page);
    void setIncoming(std::shared_ptr<UIViewController> page, int side);
    void handlePan(UIPanGestureRecognizer& pan);
    void animateOffset(CGFloat target);
    void completeTurnNow();
};

}  // namespace ui
