#pragma once

#include <cstdint>

namespace ui {

// Counts changes of the view tree's shape (a view put into, taken out of or moved between
// superviews, or left without one when its superview goes) and of the safe-area insets view
// controllers add to views, so a walk down a tree can keep what it learnt about a view's
// ancestors (its window, the views with additions) while the count stands.
std::uint64_t& viewTreeGeneration();

}  // namespace ui
