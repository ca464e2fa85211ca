/*
 * Passes every call to the shared TransactionStack and keeps no state here; the setters write to
 * the current frame, while the getters ask the stack itself.
 */
#include "ui/CATransaction.hpp"

#include "TransactionStack.hpp"

namespace ui {

void CATransaction::begin() { TransactionStack::shared().begin(false); }
void CATransaction::commit() { TransactionStack::shared().commit(); }
void CATransaction::flush() { TransactionStack::shared().flush(); }

bool CATransaction::disableActions() { return TransactionStack::shared().disableActions(); }
void CATransaction::setDisableActions(bool disable) {
    TransactionStack::shared().current().disableActions = disable;
}
double CATransaction::animationDuration() { return TransactionStack::shared().animationDuration(); }
void CATransaction::setAnimationDuration(double duration) {
    TransactionStack::shared().current().animationDuration = duration;
}
CAMediaTimingFunctionRef CATransaction::animationTimingFunction() {
    return TransactionStack::shared().timingFunction();
}
void CATransaction::setAnimationTimingFunction(CAMediaTimingFunctionRef function) {
    TransactionStack::shared().current().timingFunction = std::move(function);
}

void CATransaction::setCompletionBlock(std::function<void()> block) {
    auto& frame = TransactionStack::shared().current();
    // An existing completion object is kept and only its block swapped, since animation entries
    // may already share it and report to it when done; a new object would leave them reporting to
    // the old one.
    if (frame.completion)
        frame.completion->setBlock(std::move(block));
    else
        frame.completion = std::make_shared<TransactionCompletion>(std::move(block));
}

}  // namespace ui
