#pragma once

namespace zova {

// Which side of a matched pair lies on top: `automatic` puts the source on top when dismissing
// outside a tab switch.
enum class HeroViewOrderingStrategy { automatic, sourceViewOnTop, destinationViewOnTop };

}  // namespace zova
