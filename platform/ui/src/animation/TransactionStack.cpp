/*
 * Holds the open transactions as a vector of frames, an implicit one at the front and explicit
 * ones nested behind it. Settings are looked up from the back, so the innermost frame that sets a
 * value wins. Closing a frame removes it before its completion is told.
 */
#include "TransactionStack.hpp"

#include "foundation/RunLoop.hpp"
#include "ui/CAAnimation.hpp"

namespace ui {

TransactionStack& TransactionStack::shared() {
    static TransactionStack stack;
    return stack;
}

void TransactionStack::begin(bool implicit) {
    if (implicit) {
        // Goes in front even when explicit frames are open, because flush looks only there.
        frames_.insert(frames_.begin(), Frame{true, {}, {}, {}, {}});
        foundation::RunLoop::main().perform([] { TransactionStack::shared().flush(); });
        return;
    }
    frames_.push_back(Frame{});
}

void TransactionStack::commit() {
    // An explicit commit closes the innermost explicit frame; a stray commit is ignored.
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
        if (it->implicit) continue;
        // This copy keeps the completion alive after its frame is erased.
        auto completion = it->completion;
        // base() points one past the reverse iterator's element, hence the std::next.
        frames_.erase(std::next(it).base());
        if (completion) completion->committed();
        return;
    }
}

void TransactionStack::flush() {
    if (frames_.empty() || !frames_.front().implicit) return;
    auto completion = frames_.front().completion;
    frames_.erase(frames_.begin());
    if (completion) completion->committed();
}

// The reference points into the vector, so a later begin, commit or flush can invalidate it.
TransactionStack::Frame& TransactionStack::current() {
    if (frames_.empty()) begin(true);
    return frames_.back();
}

bool TransactionStack::disableActions() const {
    // Tests whether a value is set, not what it is: an inner false beats an outer true.
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (it->disableActions) return *it->disableActions;
    return false;
}

double TransactionStack::animationDuration() const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (it->animationDuration) return *it->animationDuration;
    return CAAnimation::defaultDuration;
}

CAMediaTimingFunctionRef TransactionStack::timingFunction() const {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it)
        if (it->timingFunction) return it->timingFunction;
    return nullptr;
}

std::vector<std::shared_ptr<TransactionCompletion>> TransactionStack::completions() {
    std::vector<std::shared_ptr<TransactionCompletion>> result;
    for (auto& frame : frames_)
        if (frame.completion) result.push_back(frame.completion);
    return result;
}

}  // namespace ui
