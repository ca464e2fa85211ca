/*
 * Turns batches of raw touch samples into calls on gesture recognisers and views. For a new touch,
 * send finds the hit view and collects the recognisers of it and its ancestors; a batch then goes
 * to the recognisers first and to the views second, where a delivery may be held back or dropped.
 * Recognisers ask for state changes through requestState, which lets them recognise, fail or wait
 * for another. These outcomes can release held deliveries and waiting recognisers. Once all
 * fingers are up, settle resets finished recognisers, but not while a batch is being dispatched.
 */
#include "ui/TouchDispatcher.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "foundation/Clock.hpp"
#include "foundation/FatalError.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIControl.hpp"
#include "ui/UIStepper.hpp"
#include "ui/UISwitch.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIView.hpp"
#include "ui/UIViewGestureRecognizers.hpp"
#include "ui/UIWindow.hpp"

namespace ui {
namespace {

using State_ = UIGestureRecognizerState;

double nowSeconds() { return foundation::toSeconds(foundation::Clock::shared()->now()); }

bool isTerminal(State_ state) {
    return state == State_::ended || state == State_::cancelled || state == State_::failed;
}

bool hasRecognized(State_ state) {
    return state == State_::began || state == State_::changed || state == State_::ended;
}

// What a touch's view has yet to hear, held back while a recogniser delays it.
struct Delivery {
    UITouchPhase phase;
};

// One finger's contact, from touch-down until nothing of it is left to deliver. The recognisers
// are fixed at touch-down and held weakly, so one that goes away drops out of later checks.
struct TouchRecord {
    std::shared_ptr<UITouch> touch;
    std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers;
    std::vector<Delivery> held;
    bool beganDelivered = false;
    // Stays set for the rest of the touch, so the view hears nothing after its cancellation.
    bool cancelledForView = false;
    bool finished = false;
};

}  // namespace

struct TouchDispatcher::State {
    std::map<std::uint64_t, TouchRecord> touches;
    // Strong references keep a recogniser alive while it takes part; the raw pointers that key
    // seen depend on this, and settle removes both entries together.
    std::vector<std::shared_ptr<UIGestureRecognizer>> active;
    // The touches each active recogniser saw since it was last reset.
    std::map<const UIGestureRecognizer*, std::vector<std::shared_ptr<UITouch>>> seen;
    CGPoint lastTapLocation;
    double lastTapTime = -1e9;
    int lastTapCount = 0;
    // Set while an event is delivered: resets and clean-up wait until it has been.
    bool dispatching = false;
    // Records are keyed by a serial of their own: a host may reuse a finger's identifier (a
    // mouse is always the same finger) while an ended touch still has deliveries held back.
    std::map<std::uint64_t, std::uint64_t> live;
    // Serials only rise, so walking the touches map visits touches in the order they went down.
    std::uint64_t nextSerial = 1;

    bool isActive(const UIGestureRecognizer& recognizer) const {
        return std::any_of(active.begin(), active.end(),
                           [&](const auto& item) { return item.get() == &recognizer; });
    }

    void activate(UIGestureRecognizer& recognizer) {
        if (!isActive(recognizer)) active.push_back(recognizer.shared_from_this());
    }

    static bool simultaneous(UIGestureRecognizer& a, UIGestureRecognizer& b) {
        if (auto delegate = a.delegate.lock(); delegate && delegate->shouldRecognizeSimultaneously(a, b))
            return true;
        if (auto delegate = b.delegate.lock(); delegate && delegate->shouldRecognizeSimultaneously(b, a))
            return true;
        return false;
    }

    bool shareTouches(const UIGestureRecognizer& a, const UIGestureRecognizer& b) const {
        auto first = seen.find(&a);
        auto second = seen.find(&b);
        if (first == seen.end() || second == seen.end()) return false;
        for (const auto& touch : first->second) {
            if (std::find(second->second.begin(), second->second.end(), touch) != second->second.end())
                return true;
        }
        return false;
    }

    // The relation can be declared from either side: by the waiter's list, by either delegate, or
    // by either recogniser's own method. Delegates are asked anew on each call, so the answer may
    // change during a gesture.
    static bool mustWaitFor(UIGestureRecognizer& waiter, UIGestureRecognizer& other) {
        for (const auto& weak : waiter.failureRequirements()) {
            if (weak.lock().get() == &other) return true;
        }
        if (auto delegate = waiter.delegate.lock();
            delegate && delegate->shouldRequireFailureOf(waiter, other))
            return true;
        if (auto delegate = other.delegate.lock();
            delegate && delegate->shouldBeRequiredToFailBy(other, waiter))
            return true;
        return waiter.shouldRequireFailure(other) || other.shouldBeRequiredToFail(waiter);
    }

    enum class Requirement { satisfied, waiting, violated };

    // Whether the recognisers `recognizer` must wait for have all failed.
    Requirement requirementStatus(UIGestureRecognizer& recognizer) {
        // A violation outranks waiting, whichever is found first: the status never goes back once
        // a required recogniser has recognised.
        Requirement status = Requirement::satisfied;
        auto check = [&](UIGestureRecognizer& other) {
            if (&other == &recognizer || !mustWaitFor(recognizer, other)) return;
            if (hasRecognized(other.state()))
                status = Requirement::violated;
            else if (other.state() == State_::possible && status == Requirement::satisfied &&
                     isActive(other) && other.isEnabled())
                status = Requirement::waiting;
        };
        // Listed requirements come first, then the active recognisers, which may be required only
        // through a delegate or a method. A listed one that is inactive or disabled is not waited
        // for.
        for (const auto& weak : recognizer.failureRequirements()) {
            if (auto other = weak.lock()) check(*other);
        }
        // A copy, because the delegates asked in the loop may activate recognisers and so change
        // the list.
        auto snapshot = active;
        for (const auto& other : snapshot) {
            bool listed = false;
            for (const auto& weak : recognizer.failureRequirements()) listed = listed || weak.lock() == other;
            if (!listed) check(*other);
        }
        return status;
    }

    // A recogniser that has already recognised on shared touches keeps others from starting.
    bool blockedByRecognized(UIGestureRecognizer& recognizer) {
        for (const auto& other : active) {
            if (other.get() == &recognizer || !hasRecognized(other->state())) continue;
            if (other->state() == State_::ended) continue;  // a finished gesture no longer holds the touches
            if (!shareTouches(*other, recognizer) || simultaneous(*other, recognizer)) continue;
            if (other->canPrevent(recognizer) && recognizer.canBePrevented(*other)) return true;
        }
        return false;
    }

    // Buttons, switches and steppers under an ancestor's single tap keep the tap for themselves
    // (their own action wins), as the platform's controls of those kinds do.
    static bool keepsTaps(UIView* view) {
        auto* control = dynamic_cast<UIControl*>(view);
        if (!control || !control->isEnabled()) return false;
        return dynamic_cast<UIButton*>(view) || dynamic_cast<UISwitch*>(view) ||
               dynamic_cast<UIStepper*>(view);
    }

    // Applies to single taps alone, and looks from the touched view up to, but not including, the
    // recogniser's own view. A tap recogniser on a button itself therefore works, while one on a
    // view around the button gives way; a disabled button keeps nothing.
    bool controlKeepsTap(UIGestureRecognizer& recognizer) {
        auto* tap = dynamic_cast<UITapGestureRecognizer*>(&recognizer);
        if (!tap || tap->numberOfTapsRequired != 1) return false;
        auto owner = recognizer.view();
        auto touches = seen.find(&recognizer);
        if (touches == seen.end()) return false;
        for (const auto& touch : touches->second) {
            for (auto view = touch->view(); view && view != owner; view = view->superview()) {
                if (keepsTaps(view.get())) return true;
            }
        }
        return false;
    }

    // The delegate, the view and the control rule can each veto; requestState turns a refusal into
    // a failure.
    bool shouldBegin(UIGestureRecognizer& recognizer) {
        if (auto delegate = recognizer.delegate.lock();
            delegate && !delegate->gestureRecognizerShouldBegin(recognizer))
            return false;
        // The recogniser's view has its say too.
        if (auto view = recognizer.view(); view && !view->gestureRecognizerShouldBegin(recognizer))
            return false;
        return !controlKeepsTap(recognizer);
    }
};

TouchDispatcher& TouchDispatcher::shared() {
    static TouchDispatcher instance;
    return instance;
}

TouchDispatcher::TouchDispatcher() : state_(std::make_unique<State>()) {}
// Defined here, where State is complete, because unique_ptr must be able to destroy it.
TouchDispatcher::~TouchDispatcher() = default;

std::size_t TouchDispatcher::activeTouchCount() const {
    return std::size_t(std::count_if(state_->touches.begin(), state_->touches.end(),
                                     [](const auto& item) { return !item.second.finished; }));
}

namespace {

// Goes from the hit view outwards, so a deeper view's recognisers come before its ancestors'. A
// null hit gives an empty list.
std::vector<std::shared_ptr<UIGestureRecognizer>> recognizersFor(const std::shared_ptr<UIView>& hit,
                                                                 const UITouch& touch) {
    std::vector<std::shared_ptr<UIGestureRecognizer>> found;
    for (auto view = hit; view; view = view->superview()) {
        for (const auto& recognizer : gestureRecognizers(*view)) {
            if (!recognizer->isEnabled()) continue;
            if (auto delegate = recognizer->delegate.lock();
                delegate && !delegate->shouldReceive(*recognizer, touch))
                continue;
            found.push_back(recognizer);
        }
    }
    return found;
}

// The touch's view hears first; what it leaves unhandled travels up its responder chain.
void deliverToView(const TouchRecord& record, UITouchPhase phase, const UIEvent& event) {
    auto responder = record.touch->view();
    if (!responder) return;
    const UITouchSet touches{record.touch};
    switch (phase) {
        case UITouchPhase::began:
            responder->touchesBegan(touches, event);
            break;
        case UITouchPhase::moved:
        case UITouchPhase::stationary:
            responder->touchesMoved(touches, event);
            break;
        case UITouchPhase::ended:
            responder->touchesEnded(touches, event);
            break;
        case UITouchPhase::cancelled:
            responder->touchesCancelled(touches, event);
            break;
    }
}

}  // namespace

void TouchDispatcher::send(const std::shared_ptr<UIWindow>& window, const std::vector<TouchSample>& samples) {
    if (!window) return;
    auto& s = *state_;
    const double now = nowSeconds();
    std::vector<std::uint64_t> changed;

    for (const auto& sample : samples) {
        std::uint64_t serial = 0;
        if (sample.phase == UITouchPhase::began) {
            if (s.live.contains(sample.identifier)) continue;  // a finger cannot go down twice
            serial = s.nextSerial++;
            s.live[sample.identifier] = serial;
            // Layout must be current before the hit test, or the touch could be matched against a
            // view's old frame.
            window->layoutIfNeeded();
            auto touch = std::make_shared<UITouch>(sample.identifier, window, sample.location, now);
            auto hit = window->hitTest(sample.location);
            touch->setView(hit);
            const CGFloat dx = sample.location.x - s.lastTapLocation.x;
            const CGFloat dy = sample.location.y - s.lastTapLocation.y;
            const bool repeat =
                now - s.lastTapTime <= multipleTapInterval && std::hypot(dx, dy) <= multipleTapDistance;
            // A touch that starts soon enough after the last lift, and close enough to it,
            // continues its count: after a lift with count 1 it gets 2, and the next one in time
            // gets 3.
            touch->setTapCount(repeat ? s.lastTapCount + 1 : 1);
            TouchRecord record;
            record.touch = touch;
            for (const auto& recognizer : recognizersFor(hit, *touch)) {
                record.recognizers.push_back(recognizer);
                s.activate(*recognizer);
                s.seen[recognizer.get()].push_back(touch);
            }
            touch->setGestureRecognizers(record.recognizers);
            s.touches.emplace(serial, std::move(record));
        } else {
            auto alive = s.live.find(sample.identifier);
            if (alive == s.live.end()) continue;
            serial = alive->second;
            auto found = s.touches.find(serial);
            if (found == s.touches.end() || found->second.finished) continue;
            found->second.touch->update(sample.phase, sample.location, now);
            if (sample.phase == UITouchPhase::ended || sample.phase == UITouchPhase::cancelled) {
                found->second.finished = true;
                // Frees the identifier at once for a new touch-down; the record itself stays under
                // its serial until settle removes it.
                s.live.erase(alive);
            }
            if (sample.phase == UITouchPhase::ended) {
                s.lastTapLocation = sample.location;
                s.lastTapTime = now;
                s.lastTapCount = found->second.touch->tapCount();
            }
        }
        if (std::find(changed.begin(), changed.end(), serial) == changed.end()) changed.push_back(serial);
    }
    if (changed.empty()) return;

    // The event holds the touches that are down and those that just changed.
    std::vector<std::shared_ptr<UITouch>> all;
    for (const auto& [id, record] : s.touches) {
        if (!record.finished || std::find(changed.begin(), changed.end(), id) != changed.end())
            all.push_back(record.touch);
    }
    const UIEvent event(UIEventType::touches, now, all);
    s.dispatching = true;

    // Recognisers first, each with the changed touches it receives, phase by phase.
    for (UITouchPhase phase :
         {UITouchPhase::began, UITouchPhase::moved, UITouchPhase::ended, UITouchPhase::cancelled}) {
        // Taken afresh for each phase, since handlers in the previous phase may have activated
        // recognisers. Going phase by phase also means that a new finger is announced before
        // another finger's lift in the same batch.
        auto recognizers = s.active;
        for (const auto& recognizer : recognizers) {
            if (isTerminal(recognizer->state()) || !recognizer->isEnabled()) continue;
            UITouchSet touches;
            for (std::uint64_t id : changed) {
                auto found = s.touches.find(id);
                if (found == s.touches.end()) continue;
                auto& record = found->second;
                if (record.touch->phase() != phase || recognizer->isIgnoring(*record.touch)) continue;
                const bool receives =
                    std::any_of(record.recognizers.begin(), record.recognizers.end(),
                                [&](const auto& weak) { return weak.lock() == recognizer; });
                if (receives) touches.push_back(record.touch);
            }
            if (touches.empty()) continue;
            switch (phase) {
                case UITouchPhase::began:
                    recognizer->touchesBegan(touches, event);
                    break;
                case UITouchPhase::moved:
                    recognizer->touchesMoved(touches, event);
                    break;
                case UITouchPhase::ended:
                    recognizer->touchesEnded(touches, event);
                    break;
                default:
                    recognizer->touchesCancelled(touches, event);
                    break;
            }
        }
    }

    // Then the views, unless held back or cancelled.
    for (std::uint64_t id : changed) {
        auto found = s.touches.find(id);
        if (found == s.touches.end()) continue;
        auto& record = found->second;
        if (record.cancelledForView) continue;
        const UITouchPhase phase = record.touch->phase();
        // Once something is held, later phases queue behind it, even those no recogniser delays;
        // otherwise the view could hear a move before the beginning.
        bool hold = !record.held.empty();
        if (!hold) {
            // Only a recogniser still in possible can hold the touch back; one that has recognised
            // or failed has no more to decide.
            for (const auto& weak : record.recognizers) {
                auto recognizer = weak.lock();
                if (!recognizer || recognizer->state() != State_::possible ||
                    recognizer->isIgnoring(*record.touch))
                    continue;
                if ((phase == UITouchPhase::began && recognizer->delaysTouchesBegan) ||
                    (phase == UITouchPhase::ended && recognizer->delaysTouchesEnded))
                    hold = true;
            }
        }
        // The view never heard of this touch, so its queue is dropped and no cancellation is sent.
        if (phase == UITouchPhase::cancelled && !record.beganDelivered) {
            record.held.clear();
            continue;
        }
        if (hold) {
            record.held.push_back({phase});
            continue;
        }
        if (phase == UITouchPhase::began) record.beganDelivered = true;
        deliverToView(record, phase, event);
    }

    // Cleared first because settle does nothing while it is set. The order of the two calls
    // matters too: flushHeld can empty the queues of finished records, which lets settle drop
    // them.
    s.dispatching = false;
    flushHeld();
    settle();
}

void TouchDispatcher::cancelAllTouches() {
    auto& s = *state_;
    // The samples are gathered before sending because send removes entries from live, which would
    // upset this loop. Each live serial has a record: settle drops only finished ones, and
    // finishing a touch removes its live entry.
    std::map<std::shared_ptr<UIWindow>, std::vector<TouchSample>> byWindow;
    for (const auto& [finger, serial] : s.live) {
        const auto& record = s.touches.at(serial);
        byWindow[record.touch->window()].push_back(
            {finger, UITouchPhase::cancelled, record.touch->locationInWindow()});
    }
    for (const auto& [window, samples] : byWindow) send(window, samples);
}

void TouchDispatcher::requestState(UIGestureRecognizer& recognizer, UIGestureRecognizerState requested) {
    auto& s = *state_;
    const State_ current = recognizer.state();
    if (current == requested && requested != State_::changed) return;
    const bool fromPossible = current == State_::possible;
    const bool continuing = current == State_::began || current == State_::changed;
    // A gesture under way that gives up is cancelled: it has already told its targets it began.
    if (continuing && requested == State_::failed) requested = State_::cancelled;
    // From possible, a gesture may begin, end at once, fail or be cancelled; once under way it may
    // change, end or be cancelled. Asking for changed straight from possible is a fatal error,
    // whereas a request after the end is ignored.
    const bool allowed = (fromPossible && (requested == State_::began || requested == State_::ended ||
                                           requested == State_::failed || requested == State_::cancelled)) ||
                         (continuing && (requested == State_::changed || requested == State_::ended ||
                                         requested == State_::cancelled));
    if (!allowed) {
        if (isTerminal(current)) return;  // already over: late requests change nothing
        foundation::fatalError("a gesture recognizer cannot move between these states");
    }
    // Actions and settle can release other references to the recogniser while this call still uses
    // it.
    auto keepAlive = recognizer.shared_from_this();
    s.activate(recognizer);

    // Targets have heard nothing of a gesture still in possible, so its cancellation counts as a
    // plain failure and no action is sent. Clearing pendingState keeps a recognition that was
    // waiting from going ahead later.
    if (requested == State_::failed || (fromPossible && requested == State_::cancelled)) {
        recognizer.pendingState.reset();
        recognizer.applyState(State_::failed);
        recognizerDidFail();
        return;
    }
    // The checks below were passed when the gesture began and are not repeated for its later
    // states.
    if (continuing) {
        recognizer.applyState(requested);
        recognizer.sendActions();
        if (isTerminal(requested)) settle();
        return;
    }
    // From possible to began or recognized.
    if (!recognizer.isEnabled()) return;
    // A refusal is a failure and not a silent stop, so recognisers waiting for this one can
    // proceed. shouldBegin is asked on each request that gets here, but not again when a pending
    // recognition resumes.
    if (!s.shouldBegin(recognizer) || s.blockedByRecognized(recognizer)) {
        recognizer.applyState(State_::failed);
        recognizerDidFail();
        return;
    }
    switch (s.requirementStatus(recognizer)) {
        case State::Requirement::violated:
            recognizer.applyState(State_::failed);
            recognizerDidFail();
            return;
        case State::Requirement::waiting:
            // The state stays possible during the wait; recognizerDidFail takes the request up
            // once the requirement is decided. A new request in the meantime, say ended after
            // began, replaces the stored one.
            recognizer.pendingState = requested;
            return;
        case State::Requirement::satisfied:
            recognize(recognizer, requested);
            return;
    }
}

// Order matters: the state is set and the rivals have failed before the views get their
// cancellation and the targets their action, so code run from those calls finds the outcome
// decided. A double tap recognised here, for instance, first fails the single tap that waits for
// it.
void TouchDispatcher::recognize(UIGestureRecognizer& recognizer, UIGestureRecognizerState state) {
    auto& s = *state_;
    recognizer.pendingState.reset();
    recognizer.applyState(state);
    // Those on the same touches that cannot go along with it fail, as do those waiting for it.
    bool anyFailed = false;
    auto others = s.active;
    for (const auto& other : others) {
        // Gestures already under way are left alone; only undecided ones can be failed here.
        if (other.get() == &recognizer || other->state() != State_::possible) continue;
        const bool waiting = State::mustWaitFor(*other, recognizer);
        const bool prevented = s.shareTouches(recognizer, *other) &&
                               !State::simultaneous(recognizer, *other) && recognizer.canPrevent(*other) &&
                               other->canBePrevented(recognizer);
        if (waiting || prevented) {
            other->pendingState.reset();
            other->applyState(State_::failed);
            anyFailed = true;
        }
    }
    // A view is told of the cancellation only if it heard the touch begin; otherwise the held
    // deliveries are dropped and it never learns of the touch.
    if (recognizer.cancelsTouchesInView) {
        for (auto& [id, record] : s.touches) {
            const bool mine = std::any_of(record.recognizers.begin(), record.recognizers.end(),
                                          [&](const auto& weak) { return weak.lock().get() == &recognizer; });
            if (!mine || record.cancelledForView) continue;
            record.cancelledForView = true;
            record.held.clear();
            if (record.beganDelivered) {
                std::vector<std::shared_ptr<UITouch>> all{record.touch};
                const UIEvent event(UIEventType::touches, nowSeconds(), all);
                deliverToView(record, UITouchPhase::cancelled, event);
            }
        }
    }
    recognizer.sendActions();
    // Comes after the actions, so this recogniser's targets hear before those of a waiting
    // recogniser that can now go.
    if (anyFailed) recognizerDidFail();
    flushHeld();
    if (isTerminal(state)) settle();
}

void TouchDispatcher::recognizerDidFail() {
    auto& s = *state_;
    // Recognisers that waited for the failure may go now (or must fail too).
    bool progressed = true;
    // Repeats until a pass changes nothing, because one outcome can decide another. Suppose A
    // waits for B and stands before it in the list: when B fails in this pass, A has already been
    // passed over and gets its turn in the next.
    while (progressed) {
        progressed = false;
        auto waiting = s.active;
        for (const auto& recognizer : waiting) {
            if (!recognizer->pendingState || recognizer->state() != State_::possible) continue;
            const auto status = s.requirementStatus(*recognizer);
            if (status == State::Requirement::waiting) continue;
            const State_ target = *recognizer->pendingState;
            recognizer->pendingState.reset();
            // Another gesture may have taken the touches during the wait, so the block is checked
            // again.
            if (status == State::Requirement::violated || s.blockedByRecognized(*recognizer)) {
                recognizer->applyState(State_::failed);
            } else {
                recognize(*recognizer, target);
            }
            progressed = true;
        }
    }
    flushHeld();
    settle();
}

void TouchDispatcher::flushHeld() {
    auto& s = *state_;
    for (auto& [id, record] : s.touches) {
        if (record.held.empty()) continue;
        if (record.cancelledForView) {
            record.held.clear();
            continue;
        }
        // Delivers from the front and stops at the first entry still blocked, which keeps the
        // phases in order. With began and ended queued and a recogniser that delays only the end,
        // the view hears began now and ended once that recogniser is decided or no longer active.
        while (!record.held.empty()) {
            const UITouchPhase phase = record.held.front().phase;
            bool blocked = false;
            for (const auto& weak : record.recognizers) {
                auto recognizer = weak.lock();
                if (!recognizer || recognizer->state() != State_::possible || !recognizer->isEnabled())
                    continue;
                // A recogniser that settle has dropped may still be in possible; the active test
                // keeps it from blocking the queue for ever.
                if (!s.isActive(*recognizer) || recognizer->isIgnoring(*record.touch)) continue;
                if ((phase == UITouchPhase::began && recognizer->delaysTouchesBegan) ||
                    (phase == UITouchPhase::ended && recognizer->delaysTouchesEnded))
                    blocked = true;
            }
            if (blocked) break;
            // Removed before delivery: the view's handler may lead to another flush, which would
            // otherwise send the same phase twice.
            record.held.erase(record.held.begin());
            std::vector<std::shared_ptr<UITouch>> all{record.touch};
            const UIEvent event(UIEventType::touches, nowSeconds(), all);
            if (phase == UITouchPhase::began) record.beganDelivered = true;
            deliverToView(record, phase, event);
        }
    }
}

void TouchDispatcher::settle() {
    auto& s = *state_;
    // send keeps references to records while handlers run, and erasing records now would leave
    // those dangling.
    if (s.dispatching) return;
    const bool anyDown = std::any_of(s.touches.begin(), s.touches.end(),
                                     [](const auto& item) { return !item.second.finished; });
    // While a finger is down no recogniser is reset, so one that has ended or failed stays out
    // until all fingers have lifted.
    if (!anyDown) {
        auto recognizers = s.active;
        for (const auto& recognizer : recognizers) {
            const bool over = isTerminal(recognizer->state());
            if (!over) {
                // Still waiting for another to fail, a gesture that goes on, or one that others wait for.
                if (recognizer->pendingState || recognizer->state() != State_::possible) continue;
                // Between the taps of a double tap, a single tap with a pending recognition and
                // the double tap it waits for both stay active. Dropping the double tap would end
                // the wait too early, as requirementStatus waits only for active recognisers.
                const bool awaited = std::any_of(s.active.begin(), s.active.end(), [&](const auto& other) {
                    return other->pendingState && State::mustWaitFor(*other, *recognizer);
                });
                if (awaited) continue;
            }
            if (over) recognizer->resetIfNeeded();
            s.seen.erase(recognizer.get());
            std::erase(s.active, recognizer);
        }
        // Recognisers that were forgotten no longer hold touches back.
        flushHeld();
    }
    // A finished touch with a queue stays until flushHeld has emptied it.
    std::erase_if(s.touches,
                  [](const auto& item) { return item.second.finished && item.second.held.empty(); });
}

}  // namespace ui
