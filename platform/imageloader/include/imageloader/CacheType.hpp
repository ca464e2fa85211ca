#pragma once

namespace imageloader {

// Where a retrieved image came from.
enum class CacheType { none, memory, disk };

}  // namespace imageloader
