/*
 * Builds a frosted or tinted copy of an image. The light and tint forms only choose parameters and
 * hand over to applyBlur, which checks its input, computes an effect bitmap in pixels, then
 * composes original, effect and tint in a renderer measured in points. The bitmap stage is skipped
 * when neither blur nor saturation would change anything, so that a call may end up adding just
 * the tint. Failures come back as an empty optional.
 */
#include "Core/Drawing/ImageEffects.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/vImage.hpp"

namespace zova {
namespace {

std::string describe(const ui::UIImage& image) {
    return fmt::format("<UIImage size {{{:g}, {:g}}} scale {:g}>", image.size().width, image.size().height,
                       image.scale());
}

void logError(const std::string& message) { fmt::print(stderr, "{}\n", message); }

// Exact comparison of the three channels: a colour that is off by the smallest step counts as
// coloured and takes the RGB path in applyTintEffect.
bool isGrey(const ui::UIColor& color) {
    const ui::CGColor c = color.cgColor();
    return c.red == c.green && c.green == c.blue;
}

}  // namespace

std::size_t blurKernelSize(ui::CGFloat radius, ui::CGFloat scale) {
    // The box is counted in bitmap pixels while the radius is in points, hence the scale.
    const ui::CGFloat inputRadius = radius * scale;
    // A box of this width, applied three times, approximates a Gaussian with σ = inputRadius.
    const double width = std::floor(inputRadius * 3.0 * std::sqrt(2 * M_PI) / 4 + 0.5);
    // No radius (negative, NaN) is no blur: the one-pixel box; a box wider than any bitmap
    // blurs no more than the widest one.
    if (!(width >= 1)) return 1;
    // The limit is applied before the conversion, so an infinite width becomes the maximum instead
    // of an undefined cast.
    auto size = static_cast<std::size_t>(std::min(width, double(kMaxBlurKernelSize)));
    // An odd box has a centre pixel, so the passes do not shift the picture. Radius 10 at scale 2
    // gives floor(37.6 + 0.5) = 38, raised to 39; radius 20 at scale 2 gives 75, which stays.
    if (size % 2 != 1) size += 1;
    return std::min(size, kMaxBlurKernelSize);
}

std::optional<ui::UIImage> applyBlur(const ui::UIImage& image, ui::CGFloat radius,
                                     const std::optional<ui::UIColor>& tintColor,
                                     ui::CGFloat saturationDeltaFactor,
                                     const std::optional<ui::UIImage>& maskImage) {
    const ui::CGSize size = image.size();
    if (size.width < 1 || size.height < 1) {
        logError(fmt::format("*** error: invalid size: ({:.2f} x {:.2f}). Both dimensions must be >= 1: {}",
                             size.width, size.height, describe(image)));
        return std::nullopt;
    }
    const std::optional<ui::CGImage> input = image.cgImage();
    if (!input) {
        logError("*** error: inputImage must be backed by a CGImage: " + describe(image));
        return std::nullopt;
    }
    // An absent mask is fine, but one that was passed and has no bitmap ends the call, even if no
    // effect would be drawn through it.
    std::optional<ui::CGImage> mask;
    if (maskImage) {
        mask = maskImage->cgImage();
        if (!mask) {
            logError("*** error: effectMaskImage must be backed by a CGImage: " + describe(*maskImage));
            return std::nullopt;
        }
    }

    // Both tests are false for NaN, so a NaN radius means no blur and a NaN factor no saturation
    // change. A negative factor such as the −1 of applyTintEffect does count as a change.
    const bool hasBlur = radius > FLT_EPSILON;
    const bool hasSaturationChange = std::abs(saturationDeltaFactor - 1) > FLT_EPSILON;
    const ui::CGFloat scale = image.scale();
    const ui::CGRect imageRect{0, 0, size.width, size.height};

    std::optional<ui::CGImage> effect;
    if (hasBlur || hasSaturationChange) {
        // The effect's two buffers, each the image drawn at its own size and scale.
        const std::size_t width = input->width(), height = input->height(), rowBytes = width * 4;
        // Zero-filled, so pixels start out transparent before the image is drawn. The two buffers
        // serve in turn as source and destination of the steps below.
        std::vector<std::uint8_t> in(rowBytes * height), out(rowBytes * height);
        auto inContext = ui::CGContext::bitmap(in.data(), width, height, rowBytes);
        if (!inContext) {
            logError(fmt::format(
                "*** error: vImageBuffer_InitWithCGImage returned error code {} for inputImage: {}",
                inContext.error().code, describe(image)));
            return std::nullopt;
        }
        inContext->draw(*input, {0, 0, double(width), double(height)});
        inContext->data();
        // From here on `a` names the buffer with the latest result and `b` the scratch one. Each
        // stage must restore that before it ends, because the next stage and the final CGImage
        // read from `a`.
        ui::vImageBuffer a{in.data(), height, width, rowBytes}, b{out.data(), height, width, rowBytes};
        if (hasBlur) {
            const std::size_t kernel = blurKernelSize(radius, scale);
            // Three passes go in to out, out to in, in to out, so the last result lies in `b` and
            // the swap is needed. An even number of passes would need none.
            ui::vImageBoxConvolve_ARGB8888(a, b, kernel, kernel);
            ui::vImageBoxConvolve_ARGB8888(b, a, kernel, kernel);
            ui::vImageBoxConvolve_ARGB8888(a, b, kernel, kernel);
            std::swap(a, b);  // the result is in `a`
        }
        if (hasSaturationChange) {
            // At s = 0 the three colour outputs are the same weighted sum of blue, green and red,
            // which is a grey. Above 1 the channels move away from that grey, below 0 they pass to
            // its other side. Alpha is left as it is.
            const ui::CGFloat s = saturationDeltaFactor;
            // Rows are the input channels in memory order (blue, green, red, alpha).
            const double matrix[4][4] = {
                {0.0722 + 0.9278 * s, 0.0722 - 0.0722 * s, 0.0722 - 0.0722 * s, 0},
                {0.7152 - 0.7152 * s, 0.7152 + 0.2848 * s, 0.7152 - 0.7152 * s, 0},
                {0.2126 - 0.2126 * s, 0.2126 - 0.2126 * s, 0.2126 + 0.7873 * s, 0},
                {0, 0, 0, 1},
            };
            // The matrix is handed over as whole numbers in units of 1/256. With s = 1.8 the
            // blue-to-blue entry is 0.0722 + 0.9278 × 1.8 = 1.74224, stored as 446.
            constexpr std::int32_t divisor = 256;
            std::array<std::array<std::int16_t, 4>, 4> fixed{};
            for (std::size_t i = 0; i < 4; ++i)
                for (std::size_t j = 0; j < 4; ++j)
                    fixed[i][j] = static_cast<std::int16_t>(std::lround(matrix[i][j] * divisor));
            ui::vImageMatrixMultiply_ARGB8888(a, b, fixed, divisor);
            std::swap(a, b);
        }
        effect = ui::CGImage::create(width, height, rowBytes, a.data);
    }

    ui::UIGraphicsImageRendererFormat format;
    format.scale = scale;
    // A template image would otherwise be drawn as a single-colour shape instead of with its own
    // pixels.
    const ui::UIImage original = image.withRenderingMode(ui::UIImageRenderingMode::alwaysOriginal);
    ui::UIImage output =
        ui::UIGraphicsImageRenderer(size, format).image([&](ui::UIGraphicsImageRendererContext& context) {
            ui::CGContext& cg = context.cgContext();
            original.draw(cg, imageRect);
            if (effect) {
                // The clip belongs to this block's saved state, so the mask limits the effect
                // alone and the tint below still covers the full image.
                auto saved = cg.savedGState();
                if (mask) cg.clip(imageRect, *mask);
                cg.draw(*effect, imageRect);
            }
            if (tintColor) {
                auto saved = cg.savedGState();
                cg.setFillColor(*tintColor);
                cg.fill(imageRect);
            }
        });
    if (output.isEmpty()) return std::nullopt;
    return output;
}

// Passes no mask, so the effect covers the whole image; a refusal by applyBlur is returned
// unchanged.
std::optional<ui::UIImage> applyLightEffect(const ui::UIImage& image, ui::CGFloat radius,
                                            ui::CGFloat whiteLevel, ui::CGFloat alpha) {
    return applyBlur(image, radius, ui::UIColor::white(whiteLevel, alpha), 1.8, std::nullopt);
}

// The alpha of `color` is not read: an opaque and a half-transparent red give the same tint. At
// image scale 2 the fixed radius leads to a 75-pixel box.
std::optional<ui::UIImage> applyTintEffect(const ui::UIImage& image, const ui::UIColor& color) {
    constexpr ui::CGFloat effectColorAlpha = 0.6;
    ui::UIColor effectColor = color;
    if (isGrey(color)) {
        ui::CGFloat white = 0;
        color.getWhite(&white, nullptr);
        effectColor = ui::UIColor::white(white, effectColorAlpha);
    } else {
        ui::CGFloat r = 0, g = 0, b = 0;
        color.getRed(&r, &g, &b, nullptr);
        effectColor = ui::UIColor(r, g, b, effectColorAlpha);
    }
    return applyBlur(image, 20, effectColor, -1, std::nullopt);
}

}  // namespace zova
