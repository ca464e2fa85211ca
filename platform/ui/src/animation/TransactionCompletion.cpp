#include "TransactionCompletion.hpp"

#include "foundation/RunLoop.hpp"

namespace ui {

void TransactionCompletion::animationDone() {
    if (pending_ > 0) --pending_;
    fireIfDone();
}

void TransactionCompletion::committed() {
    committed_ = true;
    if (pending_ == 0 && !fired_) {
        // Nothing to wait for: the block runs on the next turn, never inside commit.
        fired_ = true;
        if (block_) foundation::RunLoop::main().perform(std::move(block_));
        return;
    }
    fireIfDone();
}

void TransactionCompletion::fireIfDone() {
    if (!committed_ || pending_ > 0 || fired_) return;
    fired_ = true;
    auto block = std::move(block_);
    if (block) block();
}

}  // namespace ui
