#pragma once

// Internal to the drawing library: composites handed to a few threads while the drawing thread
// goes on walking what it draws, and, per context, the ones not yet seen finished.

#include <cairo.h>

#include <memory>
#include <vector>

#include "ParallelComposite.hpp"
#include "ui/CGRect.hpp"

namespace ui {

class AheadChain;

// The composites one context has handed to the workers, in chains: each chain is painted in
// order by one thread, and a composite joins the one chain whose pixels it overlaps or reads
// (waiting for them first when it would need two). So two chains never touch the same pixels,
// may be painted at once and in any order, and the pixels are those of painting every
// composite in order. Whatever else touches or reads a target's pixels waits for the chains
// that paint it first. Used by one thread at a time, as the context is.
class PendingComposites {
public:
    PendingComposites() = default;
    ~PendingComposites();  // waits for every one
    PendingComposites(const PendingComposites&) = delete;
    PendingComposites& operator=(const PendingComposites&) = delete;

    // Hands `composite` to the workers, after what it overlaps or reads.
    void start(DeferredComposite composite);
    // Waits for the composites pending on `target` that overlap `box` (device pixels).
    void settleOverlapping(const cairo_surface_t* target, const CGRect& box);
    // Waits for every composite pending on `target`.
    void settle(const cairo_surface_t* target);
    void settleAll();
    // Whether nothing is pending.
    bool idle() const { return chains_.empty(); }

private:
    // Waits for the chains `settles` picks, and lets go of those finished.
    template <typename Pick>
    void settleWhere(const Pick& settles);

    std::vector<std::shared_ptr<AheadChain>> chains_;
};

}  // namespace ui
