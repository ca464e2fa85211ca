#pragma once

#include <cstddef>
#include <optional>

#include "ui/CGBlendMode.hpp"
#include "ui/CGImage.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// CGImage.boxBlurred: the pixels box-convolved `kernel × kernel` (edges extended) `iterations`
// times, alternating between two buffers, several cheap box passes standing in for one
// Gaussian; with a blend colour the whole result is then filled with it in `blendMode`.
// `kernel` is made odd. Nothing when memory runs out.
std::optional<ui::CGImage> boxBlurred(const ui::CGImage& image, std::size_t kernel, int iterations,
                                      const std::optional<ui::UIColor>& blendColor,
                                      ui::CGBlendMode blendMode);

}  // namespace zova
