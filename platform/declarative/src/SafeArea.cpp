/*
 * Lets a frame that touches the edge of the safe area grow to the host's edge, and tells whether
 * an element lies inside scroll content, where the list does not extend its frame.
 */
#include "SafeArea.hpp"

#include <cmath>

#include "Graph.hpp"
#include "declarative/HostingView.hpp"

namespace declarative::detail {

CGRect extendingIntoUnsafeArea(const Graph& graph, const ui::UIView& view, CGRect rect, EdgeSet edges) {
    auto& host = graph.host();
    // Without a safe area there is nothing to reach into (and converting is not free).
    if (host.safeAreaInsets() == ui::UIEdgeInsets{}) return rect;
    // Both rects are brought into the view's coordinates, the ones rect is given in.
    const CGRect safe = host.convert(graph.safeRect(), &view);
    const CGRect whole = host.convert(host.bounds(), &view);
    constexpr CGFloat tolerance = 0.5;
    CGFloat minX = rect.minX(), minY = rect.minY(), maxX = rect.maxX(), maxY = rect.maxY();
    // With the safe area starting at 59 and the host at 0, a top of 59.4 moves to 0 while 60
    // stays. The min keeps a frame that already reaches further.
    if (contains(edges, EdgeSet::top) && minY <= safe.minY() + tolerance) minY = std::min(minY, whole.minY());
    if (contains(edges, EdgeSet::bottom) && maxY >= safe.maxY() - tolerance)
        maxY = std::max(maxY, whole.maxY());
    if (contains(edges, EdgeSet::leading) && minX <= safe.minX() + tolerance)
        minX = std::min(minX, whole.minX());
    if (contains(edges, EdgeSet::trailing) && maxX >= safe.maxX() - tolerance)
        maxX = std::max(maxX, whole.maxX());
    return {{minX, minY}, {maxX - minX, maxY - minY}};
}

bool insideScrollContent(const Element& element) {
    for (const Element* ancestor = element.parent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (ancestor->takesSafeAreaPadding()) return true;
    }
    return false;
}

}  // namespace declarative::detail
