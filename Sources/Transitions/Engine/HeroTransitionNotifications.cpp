/*
 * Walks a controller tree and turns a moment and a side into the matching delegate calls. Each
 * controller reached is tested for the delegate interface by a dynamic cast, so screens opt in
 * just by inheriting it. The walk then goes on to the shown screen of a container or to the
 * children, while the other controller is passed along unchanged.
 */
#include "Transitions/Engine/HeroTransitionNotifications.hpp"

#include "ui/UINavigationController.hpp"
#include "ui/UITabBarController.hpp"

namespace zova {
namespace {

using Moment = HeroTransitionNotifications::Moment;
using Side = HeroTransitionNotifications::Side;

// The side describes the other controller, not the listener: with `to`, the other one is the
// destination and the listener is the screen being left.
void withOther(HeroViewControllerDelegate& target, ui::UIViewController& other, Moment moment, Side side) {
    const bool to = side == Side::to;
    switch (moment) {
        case Moment::willStart:
            to ? target.heroWillStartAnimatingToViewController(other)
               : target.heroWillStartAnimatingFromViewController(other);
            break;
        case Moment::didEnd:
            to ? target.heroDidEndAnimatingToViewController(other)
               : target.heroDidEndAnimatingFromViewController(other);
            break;
        case Moment::didCancel:
            to ? target.heroDidCancelAnimatingToViewController(other)
               : target.heroDidCancelAnimatingFromViewController(other);
            break;
    }
}

// Will-start: the message without argument first; the ends: the one with the other first.
void deliverTo(HeroViewControllerDelegate& target, ui::UIViewController& other, Moment moment, Side side) {
    switch (moment) {
        case Moment::willStart:
            target.heroWillStartTransition();
            withOther(target, other, moment, side);
            break;
        case Moment::didEnd:
            withOther(target, other, moment, side);
            target.heroDidEndTransition();
            break;
        case Moment::didCancel:
            withOther(target, other, moment, side);
            target.heroDidCancelTransition();
            break;
    }
}

}  // namespace

void HeroTransitionNotifications::deliver(ui::UIViewController& controller, ui::UIViewController& other,
                                          Moment moment, Side side) {
    // Listening does not end the walk: a container that hears the message still passes it on
    // below.
    if (auto* listening = dynamic_cast<HeroViewControllerDelegate*>(&controller))
        deliverTo(*listening, other, moment, side);
    // When the top screen does not listen, control falls through to the child loop, so listeners
    // nested deeper inside the container are still found.
    if (auto* navigation = dynamic_cast<ui::UINavigationController*>(&controller)) {
        if (auto top = navigation->topViewController())
            if (auto* listening = dynamic_cast<HeroViewControllerDelegate*>(top.get())) {
                deliverTo(*listening, other, moment, side);
                // Returning here keeps the shown screen, which is normally a child as well, from
                // hearing the same message twice.
                return;
            }
    } else if (auto* tabs = dynamic_cast<ui::UITabBarController*>(&controller)) {
        if (auto selected = tabs->selectedViewController())
            if (auto* listening = dynamic_cast<HeroViewControllerDelegate*>(selected.get())) {
                deliverTo(*listening, other, moment, side);
                return;
            }
    }
    // A child without a loaded view is skipped together with everything below it. The controller
    // passed in by the first caller is not tested this way.
    for (const auto& child : controller.children())
        if (child && child->isViewLoaded()) deliver(*child, other, moment, side);
}

}  // namespace zova
