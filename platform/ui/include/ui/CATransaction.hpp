#pragma once

#include <functional>

#include "ui/CAMediaTimingFunction.hpp"

namespace ui {

// Groups layer changes. Settings (disabled actions, the implicit animations' duration and
// timing) apply to changes made while the transaction is the innermost open one; the
// completion block runs once every animation added during it (nested ones included) has
// finished or been removed, or on the next turn of the main loop if it added none. Changes
// outside any explicit transaction belong to an implicit one committed at the end of the turn.
// Main thread only.
class CATransaction {
public:
    static void begin();
    static void commit();
    // Commits the implicit transaction now.
    static void flush();

    static bool disableActions();
    static void setDisableActions(bool disable);
    static double animationDuration();
    static void setAnimationDuration(double duration);
    static CAMediaTimingFunctionRef animationTimingFunction();
    static void setAnimationTimingFunction(CAMediaTimingFunctionRef function);
    static void setCompletionBlock(std::function<void()> block);

    CATransaction() = delete;
};

}  // namespace ui
