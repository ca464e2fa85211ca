#pragma once

#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/Error.hpp"
#include "ui/CGBlendMode.hpp"
#include "ui/CGImage.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIImageSymbolConfiguration.hpp"

namespace ui {

class CGContext;

enum class UIImageRenderingMode { automatic, alwaysOriginal, alwaysTemplate };
enum class UIImageResizingMode { tile, stretch };

// An image: a bitmap (PNG, JPEG, WebP) or a vector drawing (SVG, drawn sharp at any size),
// with a size in points, a scale, a rendering mode (template images are drawn as a mask in a
// tint colour), an optional own tint and stretchable cap insets. Immutable; every `with…`
// returns a new image. Copies share the pixels; two images are equal when they are the same
// image object (as the platform's identity comparison), so `named` returns one image per name.
//
// Named images come from `<resources>/Images/<name>.(svg|png|jpg|webp)`, where a PNG may have
// `@2x`/`@3x` variants (the highest is used, at its scale); symbols from
// `<resources>/Symbols/<name>.svg`. `<resources>` is the folder given to `setResourcesDirectory`,
// else the main bundle's resources (`$ZOVA_RESOURCES`, beside the program, or the source tree's
// resources/). Names with ".." or a leading "/" are refused. Symbol images report the
// template rendering mode while automatic, as that is how they draw.
class UIImage {
public:
    // An empty image (size zero, draws nothing).
    UIImage();
    explicit UIImage(const CGImage& image, CGFloat scale = 1);
    // With an explicit point size that the bitmap covers (a renderer's size, which may end
    // within the last pixel).
    UIImage(const CGImage& image, CGFloat scale, CGSize size);

    // UIImage(data:scale:); the format is recognised from the bytes.
    static std::expected<UIImage, foundation::Error> fromData(const foundation::Data& data,
                                                              CGFloat scale = 1);
    // UIImage(contentsOfFile:); a "@2x"/"@3x" name gives the scale.
    static std::expected<UIImage, foundation::Error> fromFile(const std::filesystem::path& path);
    // UIImage(named:)
    static std::optional<UIImage> named(std::string_view name);
    // UIImage(systemName:withConfiguration:); template-rendered.
    static std::optional<UIImage> systemName(std::string_view name,
                                             const UIImageSymbolConfiguration& configuration = {});
    // The names of the symbols the resources ship, sorted: what `systemName` can find. A
    // symbol's file is parsed once per stroke weight and shared by its images at every size.
    static std::vector<std::string> shippedSymbolNames();

    static void setResourcesDirectory(std::filesystem::path directory);
    static std::filesystem::path resourcesDirectory();

    bool isEmpty() const;
    CGSize size() const;
    CGFloat scale() const;
    bool isSymbolImage() const;
    UIImageRenderingMode renderingMode() const;
    std::optional<UIColor> tintColor() const;
    UIEdgeInsets capInsets() const;
    UIImageResizingMode resizingMode() const;
    std::optional<UIImageSymbolConfiguration> symbolConfiguration() const;

    // The bitmap at the image's scale (a vector image is rasterised); nothing for an empty image.
    std::optional<CGImage> cgImage() const;

    UIImage withRenderingMode(UIImageRenderingMode mode) const;
    // The image drawn in `color` from now on, whatever its mode (its shape filled with the
    // colour); the one-argument form gives the always-original mode, as the platform does.
    UIImage withTintColor(const UIColor& color) const;
    UIImage withTintColor(const UIColor& color, UIImageRenderingMode mode) const;
    // Symbols only (others are returned unchanged): a new size and stroke weight.
    UIImage withConfiguration(const UIImageSymbolConfiguration& configuration) const;
    UIImage resizableImage(UIEdgeInsets capInsets,
                           UIImageResizingMode mode = UIImageResizingMode::tile) const;
    // The image scaled to fit inside `size` (aspect kept) at the image's scale; nothing when
    // the size is empty or the image is.
    std::optional<UIImage> preparingThumbnail(CGSize size) const;

    // The same picture, whose decoded pixels may be let go while it is not drawn: they are held
    // under one byte budget shared by every purgeable picture (the least recently drawn go
    // first) and made again by `decodeAgain` (from the encoded bytes) when the picture is drawn
    // or asked for its bitmap next. For pictures kept by views that may be off screen for long.
    // A vector, resizable or empty image, or one dearer than the whole budget, is returned as
    // it is. `decodeAgain` runs on whichever thread draws; it should give the same pixels.
    UIImage purgeable(std::function<std::optional<CGImage>()> decodeAgain) const;

    std::optional<foundation::Data> pngData() const;
    // Quality 0…1; transparency is dropped (composited on black, as premultiplied pixels are).
    std::optional<foundation::Data> jpegData(CGFloat compressionQuality) const;

    // Draws into the current context (nothing without one).
    void draw(const CGRect& rect) const;
    void draw(CGPoint point) const;
    void draw(const CGRect& rect, CGBlendMode blendMode, CGFloat alpha) const;
    // Draws into `context`. An image with its own tint is filled with it; a template image
    // without one with `tint`; anything else is drawn as it is. Cap insets stretch or tile the
    // middle parts.
    void draw(CGContext& context, const CGRect& rect,
              const std::optional<UIColor>& tint = std::nullopt) const;
    // The pixels that drawing the whole image, untinted, into a cleared `width × height` bitmap
    // would copy there one for one: its bitmap of that size, or a vector image's drawing at that
    // size already kept. Nothing for a tinted, template or resizable image, another size, or a
    // drawing not made yet (drawing the image makes it).
    std::optional<CGImage> pixelsFilling(std::size_t width, std::size_t height) const;
    // What drawing the whole image, untinted, into a `width × height` bitmap in a frame would
    // scale up while its drawing at that size is made off the main thread (see
    // `DeferredVectorDrawing`): the largest drawing of it at hand with its proportions, or a
    // small one drawn now; the drawing is asked for for the current requester (once kept, it
    // is the drawing itself). Nothing for a bitmap, where `pixelsFilling` gives nothing for
    // its other reasons, or for a drawing made now or too large to be kept.
    std::optional<CGImage> standInFilling(std::size_t width, std::size_t height) const;

    friend bool operator==(const UIImage& a, const UIImage& b) { return a.impl_ == b.impl_; }

    struct Impl;

private:
    explicit UIImage(std::shared_ptr<const Impl> impl) : impl_(std::move(impl)) {}
    UIImage modified(const std::function<void(Impl&)>& change) const;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace ui
