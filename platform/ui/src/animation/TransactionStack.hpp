#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "TransactionCompletion.hpp"
#include "ui/CAMediaTimingFunction.hpp"

namespace ui {

// The open transactions of the main thread, innermost last. The first change outside an
// explicit transaction opens an implicit one that commits on the next turn.
class TransactionStack {
public:
    struct Frame {
        bool implicit = false;
        std::optional<bool> disableActions;
        std::optional<double> animationDuration;
        CAMediaTimingFunctionRef timingFunction;
        std::shared_ptr<TransactionCompletion> completion;
    };

    static TransactionStack& shared();

    void begin(bool implicit);
    void commit();
    void flush();
    // The innermost frame, opening the implicit one if none is open.
    Frame& current();
    bool isEmpty() const { return frames_.empty(); }

    bool disableActions() const;
    double animationDuration() const;
    CAMediaTimingFunctionRef timingFunction() const;
    // Every open frame's completion that waits for new animations.
    std::vector<std::shared_ptr<TransactionCompletion>> completions();

private:
    std::vector<Frame> frames_;
};

}  // namespace ui
