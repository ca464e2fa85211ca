#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TransactionCompletion.hpp"
#include "ui/CAAnimation.hpp"

namespace ui {

// An animation as a layer holds it: the stored copy under its key, whether it has started
// and ended, and the transactions waiting for it.
struct LayerAnimationEntry {
    std::string key;
    std::shared_ptr<CAAnimation> animation;
    bool started = false;
    bool ended = false;
    std::vector<std::shared_ptr<TransactionCompletion>> transactions;

    // Tells the waiting transactions this animation is done with (once).
    void releaseTransactions() {
        auto waiting = std::move(transactions);
        transactions.clear();
        for (auto& t : waiting) t->animationDone();
    }
};

}  // namespace ui
