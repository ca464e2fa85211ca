#pragma once

#include <cstddef>
#include <optional>

#include "ui/CGFloat.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// UIImage.applyBlur(radius:tintColor:saturationDeltaFactor:maskImage:): the frosted-glass
// effect. Blurs with three box passes of one odd kernel (blurKernelSize) when the radius is
// above the machine epsilon, changes the saturation when the factor is not 1, draws the effect
// over the image (through the mask when one is given) and fills the tint over it all.
// Refuses, with a log line, an image smaller than one point, an image or mask without a bitmap,
// and a bitmap that cannot be set up.
std::optional<ui::UIImage> applyBlur(const ui::UIImage& image, ui::CGFloat radius,
                                     const std::optional<ui::UIColor>& tintColor,
                                     ui::CGFloat saturationDeltaFactor,
                                     const std::optional<ui::UIImage>& maskImage);

// The light form: a white tint of the given level and alpha, saturation 1.8.
std::optional<ui::UIImage> applyLightEffect(const ui::UIImage& image, ui::CGFloat radius,
                                            ui::CGFloat whiteLevel, ui::CGFloat alpha);

// The tinted form: the colour at alpha 0.6 (kept grey when it is a grey), radius 20,
// saturation −1.
std::optional<ui::UIImage> applyTintEffect(const ui::UIImage& image, const ui::UIColor& color);

// The widest box a blur uses, well past the width of any bitmap the app draws.
inline constexpr std::size_t kMaxBlurKernelSize = 65'537;

// The odd box size for a blur of `radius` points at `scale`: the box whose three passes come
// closest to a Gaussian of that radius in pixels. 1 (no blur) for a radius that is no positive
// number, at most `kMaxBlurKernelSize`.
std::size_t blurKernelSize(ui::CGFloat radius, ui::CGFloat scale);

}  // namespace zova
