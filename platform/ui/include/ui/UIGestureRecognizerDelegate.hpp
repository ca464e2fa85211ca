#pragma once

namespace ui {

class UIGestureRecognizer;
class UITouch;

// Optional say over a recogniser: each default is what the recogniser does without a delegate.
class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer& /*recognizer*/) { return true; }
    virtual bool shouldReceive(UIGestureRecognizer& /*recognizer*/, const UITouch& /*touch*/) { return true; }
    virtual bool shouldRecognizeSimultaneously(UIGestureRecognizer& /*recognizer*/,
                                               UIGestureRecognizer& /*other*/) {
        return false;
    }
    virtual bool shouldRequireFailureOf(UIGestureRecognizer& /*recognizer*/, UIGestureRecognizer& /*other*/) {
        return false;
    }
    virtual bool shouldBeRequiredToFailBy(UIGestureRecognizer& /*recognizer*/,
                                          UIGestureRecognizer& /*other*/) {
        return false;
    }
};

}  // namespace ui
