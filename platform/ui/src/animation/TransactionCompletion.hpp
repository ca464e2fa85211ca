#pragma once

#include <functional>

namespace ui {

// A transaction's completion block, waiting for the animations added while it was open.
class TransactionCompletion {
public:
    explicit TransactionCompletion(std::function<void()> block) : block_(std::move(block)) {}

    void setBlock(std::function<void()> block) { block_ = std::move(block); }
    void animationAdded() { ++pending_; }
    void animationDone();
    // The transaction was committed: the block may run once nothing is pending.
    void committed();

private:
    void fireIfDone();
    std::function<void()> block_;
    int pending_ = 0;
    bool committed_ = false;
    bool fired_ = false;
};

}  // namespace ui
