#pragma once

namespace zova {

// How a view's snapshot is made during a transition (none named: `optimized`).
enum class HeroSnapshotType { optimized, normal, layerRender, noSnapshot };

// In which container a view's snapshot animates: the transition's container itself, or inside
// the snapshot of its nearest animated ancestor.
enum class HeroCoordinateSpace { global, local };

}  // namespace zova
