#include "ui/UIImage.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "CairoSupport.hpp"
#include "ImageCodecs.hpp"
#include "SvgDocument.hpp"
#include "foundation/Bundle.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/ProcessState.hpp"
#include "ui/CGContext.hpp"
#include "ui/DeferredVectorDrawing.hpp"
#include "ui/UIGraphics.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/VectorRasterCache.hpp"

namespace ui {

namespace {

// A rasterised copy of a vector image, made on first use; copies of an Impl start without it.
// Its drawings at the pixel sizes it was drawn at are kept by the shared, cost-limited
// `VectorRasterCache` under `owner` (0 until the first drawing), one of its document source's
// picture: images parsed from the same bytes find each other's drawings there.
struct RasterCache {
    std::mutex mutex;
    std::optional<CGImage> image;
    std::uint64_t owner = 0;
    RasterCache() = default;
    RasterCache(const RasterCache&) {}
    RasterCache& operator=(const RasterCache&) {
        image.reset();
        forgetDrawings();
        return *this;
    }
    ~RasterCache() { forgetDrawings(); }
    void forgetDrawings() {
        if (owner != 0) {
            // Cancelled first: a drawing ending in between would otherwise keep its pixels under
            // an owner already forgotten, where nothing finds them until the budget pushes them out.
            DeferredVectorDrawing::cancel(owner);
            VectorRasterCache::shared().forget(owner);
        }
        owner = 0;
        life.reset();
    }
    // Stands for the picture's life to its drawings made off the main thread (made with the
    // first of them): they are not wanted once it is gone.
    std::shared_ptr<const bool> life;
};

// The decoded pixels of a purgeable picture. The shared budget
// (`VectorRasterCache::decodedImages()`) holds them strongly, the picture only weakly: once the
// budget lets them go they are decoded again on the next use. Whoever else still holds the
// bitmap (a layer's contents, a caller of `cgImage()`) keeps it alive, and it is found again
// rather than decoded twice.
struct PurgeableBitmap {
    std::mutex mutex;
    std::weak_ptr<CGImage::Impl> decoded;
    std::function<std::optional<CGImage>()> decodeAgain;
    std::uint64_t owner = 0;
    std::size_t width = 0;
    std::size_t height = 0;

    PurgeableBitmap(const CGImage& bitmap, std::function<std::optional<CGImage>()> remake)
        : decoded(bitmap.impl()),
          decodeAgain(std::move(remake)),
          owner(VectorRasterCache::decodedImages().newOwner()),
          width(bitmap.width()),
          height(bitmap.height()) {
        VectorRasterCache::decodedImages().store(owner, width, height, bitmap);
    }
    PurgeableBitmap(const PurgeableBitmap&) = delete;
    PurgeableBitmap& operator=(const PurgeableBitmap&) = delete;
    ~PurgeableBitmap() { VectorRasterCache::decodedImages().forget(owner); }

    std::optional<CGImage> bitmap() {
        auto& budget = VectorRasterCache::decodedImages();
        std::lock_guard lock(mutex);
        if (auto kept = decoded.lock()) {
            CGImage image(std::move(kept));
            // Drawn now: the most recently used (and held again if the budget had let it go).
            if (!budget.find(owner, width, height)) budget.store(owner, width, height, image);
            return image;
        }
        auto image = decodeAgain();
        if (!image) return std::nullopt;
        decoded = image->impl();
        width = image->width();
        height = image->height();
        budget.store(owner, width, height, *image);
        return image;
    }
};

// A bitmap drawn from a vector picture and shown in its place (a thumbnail), lent to the shared
// drawings as a stand-in for the picture's other images while someone holds its pixels. It
// keeps the picture's source, so that the same bytes parsed again are told the same picture.
struct PictureBitmap {
    std::shared_ptr<const SvgDocument::Source> source;
    std::uint64_t owner;

    PictureBitmap(std::shared_ptr<const SvgDocument::Source> drawnFrom, const CGImage& bitmap)
        : source(std::move(drawnFrom)), owner(VectorRasterCache::shared().newOwner(source->picture)) {
        VectorRasterCache::shared().lend(owner, bitmap.width(), bitmap.height(), bitmap);
    }
    PictureBitmap(const PictureBitmap&) = delete;
    PictureBitmap& operator=(const PictureBitmap&) = delete;
    ~PictureBitmap() { VectorRasterCache::shared().forget(owner); }
};

}  // namespace

struct UIImage::Impl {
    std::optional<CGImage> bitmap;
    std::shared_ptr<PurgeableBitmap> purgeable;  // instead of `bitmap`, for a purgeable picture
    std::shared_ptr<SvgDocument> vector;
    std::shared_ptr<const PictureBitmap> drawnFrom;  // for a bitmap drawn from a vector picture
    CGSize size{};
    CGFloat scale = 1;
    UIImageRenderingMode renderingMode = UIImageRenderingMode::automatic;
    bool symbol = false;
    std::string symbolName;
    UIImageSymbolConfiguration configuration;
    std::optional<UIColor> tint;
    bool resizable = false;
    UIEdgeInsets capInsets;
    UIImageResizingMode resizingMode = UIImageResizingMode::tile;
    mutable RasterCache raster;

    bool isTemplate() const {
        return renderingMode == UIImageRenderingMode::alwaysTemplate ||
               (renderingMode == UIImageRenderingMode::automatic && symbol);
    }
};

namespace {

std::optional<CGImage> bitmapOf(const UIImage::Impl& impl) {
    if (impl.bitmap) return impl.bitmap;
    if (impl.purgeable) return impl.purgeable->bitmap();
    return std::nullopt;
}

std::mutex& resourcesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<std::filesystem::path>& explicitResources() {
    static std::optional<std::filesystem::path> directory = [] {
        foundation::ProcessState::onForget([] {
            std::lock_guard lock(resourcesMutex());
            explicitResources().reset();
        });
        return std::nullopt;
    }();
    return directory;
}

// A name from outside may hold a path; it must stay inside its folder.
bool isSafeResourceName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(std::string(name))) {
        if (part == "..") return false;
    }
    return true;
}

// Whether `path`, with every link resolved, is still inside `folder` (links resolved too): a
// link in the resources must not lead the app to read files from anywhere else.
bool staysInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    std::error_code error;
    const auto real = std::filesystem::canonical(path, error);
    if (error) return false;
    const auto root = std::filesystem::canonical(folder, error);
    if (error) return false;
    const auto relative = real.lexically_relative(root);
    return !relative.empty() && *relative.begin() != "..";
}

// Regular files only, up to a size far beyond any picture the app shows: a device or a FIFO
// under an image's name neither fills memory nor blocks.
constexpr std::size_t kMaximumImageFileBytes = std::size_t{64} << 20;

std::optional<foundation::Data> readFile(const std::filesystem::path& path) {
    auto data = foundation::FileManager::defaultManager().contents(path, kMaximumImageFileBytes);
    if (!data) return std::nullopt;
    return std::move(*data);
}

CGFloat scaleFromFileName(const std::filesystem::path& path) {
    const std::string stem = path.stem().string();
    if (stem.ends_with("@3x")) return 3;
    if (stem.ends_with("@2x")) return 2;
    return 1;
}

CGFloat symbolStrokeWidth(UIImageSymbolWeight weight) {
    switch (weight) {
        case UIImageSymbolWeight::ultraLight:
            return 0.8;
        case UIImageSymbolWeight::thin:
            return 1.1;
        case UIImageSymbolWeight::light:
            return 1.5;
        case UIImageSymbolWeight::unspecified:
        case UIImageSymbolWeight::regular:
            return 1.8;
        case UIImageSymbolWeight::medium:
            return 2.0;
        case UIImageSymbolWeight::semibold:
            return 2.2;
        case UIImageSymbolWeight::bold:
            return 2.5;
        case UIImageSymbolWeight::heavy:
            return 2.8;
        case UIImageSymbolWeight::black:
            return 3.1;
    }
    return 1.8;
}

// A symbol is a square a little taller than the text it sits in, like the platform's.
CGFloat symbolSide(const UIImageSymbolConfiguration& configuration) {
    const CGFloat pointSize = configuration.pointSize > 0 ? configuration.pointSize : 17;
    const CGFloat factor = configuration.scale == UIImageSymbolScale::small   ? 0.8
                           : configuration.scale == UIImageSymbolScale::large ? 1.3
                                                                              : 1.0;
    return std::round(pointSize * 1.2 * factor * 3) / 3;
}

// A symbol's document as stroked at `strokeWidth`: parsed once and shared by the symbol's
// images at every point size and scale, since only the stroke changes what is parsed. Null
// when the file cannot be read or parsed.
std::shared_ptr<SvgDocument> symbolDocument(const std::filesystem::path& path, CGFloat strokeWidth) {
    using Key = std::pair<std::string, CGFloat>;
    static std::mutex cacheMutex;
    static std::map<Key, std::shared_ptr<SvgDocument>> cache;
    Key key{path.string(), strokeWidth};
    {
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    auto bytes = readFile(path);
    if (!bytes) return nullptr;
    const std::string css = "* { stroke-width: " + std::to_string(strokeWidth) + "px; }";
    auto document = SvgDocument::parse(*bytes, css);
    if (!document) return nullptr;
    std::lock_guard lock(cacheMutex);
    return cache.emplace(std::move(key), std::move(*document)).first->second;
}

// Paints a whole bitmap scaled into `rect`.
void paintBitmap(const CGImage& bitmap, cairo_t* cr, const CGRect& rect, cairo_filter_t filter) {
    const CGRect r = rect.standardized();
    cairo_save(cr);
    cairo_rectangle(cr, r.minX(), r.minY(), r.width(), r.height());
    cairo_clip(cr);
    cairo_translate(cr, r.minX(), r.minY());
    cairo_scale(cr, r.width() / double(bitmap.width()), r.height() / double(bitmap.height()));
    cairo_set_source_surface(cr, surfaceOf(bitmap), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), filter);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Paints the image's own content (no tint) into `rect` of `cr`'s user space.
void paintContent(const UIImage::Impl& impl, const CGImage* bitmap, cairo_t* cr, const CGRect& rect,
                  cairo_filter_t filter) {
    if (impl.vector && !impl.resizable) {
        impl.vector->render(cr, rect);
        return;
    }
    if (!bitmap) return;
    cairo_surface_t* surface = surfaceOf(*bitmap);
    const double pw = double(bitmap->width()), ph = double(bitmap->height());
    auto drawPart = [&](double sx, double sy, double sw, double sh, double dx, double dy, double dw,
                        double dh, bool tile) {
        if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
        cairo_save(cr);
        cairo_rectangle(cr, dx, dy, dw, dh);
        cairo_clip(cr);
        if (tile) {
            cairo_surface_t* part = cairo_surface_create_for_rectangle(surface, sx, sy, sw, sh);
            cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
            cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
            cairo_matrix_t m;
            cairo_matrix_init_scale(&m, impl.scale, impl.scale);
            cairo_matrix_translate(&m, -dx, -dy);
            cairo_pattern_set_matrix(pattern, &m);
            cairo_pattern_set_filter(pattern, filter);
            cairo_set_source(cr, pattern);
            cairo_paint(cr);
            cairo_pattern_destroy(pattern);
            cairo_surface_destroy(part);
        } else {
            cairo_translate(cr, dx, dy);
            cairo_scale(cr, dw / sw, dh / sh);
            cairo_set_source_surface(cr, surface, -sx, -sy);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(cr), filter);
            cairo_paint(cr);
        }
        cairo_restore(cr);
    };
    const CGRect r = rect.standardized();
    if (!impl.resizable) {
        drawPart(0, 0, pw, ph, r.minX(), r.minY(), r.width(), r.height(), false);
        return;
    }
    // Nine parts: corners keep their size, edges and middle stretch or tile.
    const UIEdgeInsets in = impl.capInsets;
    const double s = impl.scale;
    const double sxs[4] = {0, in.left * s, pw - in.right * s, pw};
    const double sys[4] = {0, in.top * s, ph - in.bottom * s, ph};
    const double dxs[4] = {r.minX(), r.minX() + in.left, r.maxX() - in.right, r.maxX()};
    const double dys[4] = {r.minY(), r.minY() + in.top, r.maxY() - in.bottom, r.maxY()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const bool tile = impl.resizingMode == UIImageResizingMode::tile && (row == 1 || col == 1);
            drawPart(sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row], dxs[col], dys[row],
                     dxs[col + 1] - dxs[col], dys[row + 1] - dys[row], tile);
        }
    }
}

std::expected<DecodedImage, foundation::Error> decodeBitmap(ImageFormat format,
                                                            std::span<const std::uint8_t> bytes) {
    switch (format) {
        case ImageFormat::png:
            return decodePNG(bytes);
        case ImageFormat::jpeg:
            return decodeJPEG(bytes);
        case ImageFormat::webp:
            return decodeWebP(bytes);
        case ImageFormat::svg:
        case ImageFormat::unknown:
            break;
    }
    return std::unexpected(imageError(1, "the data is not an image of a known format"));
}

// A bitmap decoded smaller than its file declares keeps the declared size in points: it shows
// at the same size, with fewer pixels per point.
UIImage bitmapImage(DecodedImage decoded, CGFloat scale) {
    CGImage bitmap = imageFromSurface(std::move(decoded.surface));
    if (bitmap.width() == decoded.declared.width && bitmap.height() == decoded.declared.height)
        return UIImage(bitmap, scale);
    const CGSize size{double(decoded.declared.width) / scale, double(decoded.declared.height) / scale};
    return UIImage(bitmap, double(bitmap.width()) / size.width, size);
}

// The vector image rendered at exactly `width × height` pixels, cached per size.
std::optional<CGImage> rasterAt(const UIImage::Impl& impl, std::size_t width, std::size_t height);

}  // namespace

UIImage::UIImage() : impl_(std::make_shared<const Impl>()) {}

UIImage::UIImage(const CGImage& image, CGFloat scale) {
    auto impl = std::make_shared<Impl>();
    impl->bitmap = image;
    impl->scale = scale > 0 && std::isfinite(scale) ? scale : 1;
    impl->size = {CGFloat(image.width()) / impl->scale, CGFloat(image.height()) / impl->scale};
    impl_ = std::move(impl);
}

UIImage::UIImage(const CGImage& image, CGFloat scale, CGSize size) : UIImage(image, scale) {
    auto impl = std::make_shared<Impl>(*impl_);
    if (size.width > 0 && size.height > 0 && std::isfinite(size.width) && std::isfinite(size.height))
        impl->size = size;
    impl_ = std::move(impl);
}

std::expected<UIImage, foundation::Error> UIImage::fromData(const foundation::Data& data, CGFloat scale) {
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const ImageFormat format = sniffImageFormat(data);
    if (format != ImageFormat::svg) {
        auto decoded = decodeBitmap(format, data);
        if (!decoded) return std::unexpected(decoded.error());
        return bitmapImage(std::move(*decoded), scale);
    }
    auto document = SvgDocument::parse(data);
    if (!document) return std::unexpected(document.error());
    auto impl = std::make_shared<Impl>();
    impl->size = (*document)->intrinsicSize();
    impl->scale = scale;
    impl->vector = std::move(*document);
    return UIImage(std::shared_ptr<const Impl>(std::move(impl)));
}

std::expected<UIImage, foundation::Error> UIImage::fromFile(const std::filesystem::path& path) {
    auto bytes = readFile(path);
    if (!bytes) return std::unexpected(imageError(2, "cannot read " + path.string()));
    return fromData(*bytes, scaleFromFileName(path));
}

void UIImage::setResourcesDirectory(std::filesystem::path directory) {
    std::lock_guard lock(resourcesMutex());
    explicitResources() = std::move(directory);
}

std::filesystem::path UIImage::resourcesDirectory() {
    {
        std::lock_guard lock(resourcesMutex());
        if (explicitResources()) return *explicitResources();
    }
    return foundation::Bundle::main()->resourcePath();
}

std::optional<UIImage> UIImage::named(std::string_view name) {
    if (!isSafeResourceName(name)) return std::nullopt;
    const std::filesystem::path folder = resourcesDirectory() / "Images";
    const std::string key = (folder / std::string(name)).string();
    static std::mutex cacheMutex;
    static std::map<std::string, UIImage> cache;
    {
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    const std::string base(name);
    for (const char* suffix : {"@3x.png", "@2x.png", ".png", ".svg", ".jpg", ".jpeg", ".webp"}) {
        const std::filesystem::path path = folder / (base + suffix);
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error)) continue;
        if (!staysInside(path, folder)) return std::nullopt;
        auto image = fromFile(path);
        if (!image) return std::nullopt;
        std::lock_guard lock(cacheMutex);
        return cache.emplace(key, *image).first->second;
    }
    return std::nullopt;
}

std::optional<UIImage> UIImage::systemName(std::string_view name,
                                           const UIImageSymbolConfiguration& configuration) {
    const bool valid = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
    });
    if (!valid) return std::nullopt;
    const std::filesystem::path path = resourcesDirectory() / "Symbols" / (std::string(name) + ".svg");
    using Key = std::tuple<std::string, CGFloat, int, int>;
    const Key key{path.string(), configuration.pointSize, int(configuration.weight),
                  int(configuration.scale)};
    static std::mutex cacheMutex;
    static std::map<Key, UIImage> cache;
    {
        std::lock_guard lock(cacheMutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    if (!staysInside(path, path.parent_path())) return std::nullopt;
    auto document = symbolDocument(path, symbolStrokeWidth(configuration.weight));
    if (!document) return std::nullopt;
    auto impl = std::make_shared<Impl>();
    impl->vector = std::move(document);
    impl->symbol = true;
    impl->symbolName = std::string(name);
    impl->configuration = configuration;
    const CGFloat side = symbolSide(configuration);
    impl->size = {side, side};
    impl->scale = UIGraphicsImageRendererFormat::defaultScale();
    UIImage image(std::shared_ptr<const Impl>(std::move(impl)));
    std::lock_guard lock(cacheMutex);
    return cache.emplace(key, image).first->second;
}

std::vector<std::string> UIImage::shippedSymbolNames() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(resourcesDirectory() / "Symbols", error)) {
        const auto& path = entry.path();
        if (path.extension() == ".svg" && entry.is_regular_file(error)) names.push_back(path.stem().string());
    }
    std::ranges::sort(names);
    return names;
}

bool UIImage::isEmpty() const { return !impl_->bitmap && !impl_->purgeable && !impl_->vector; }
CGSize UIImage::size() const { return impl_->size; }
CGFloat UIImage::scale() const { return impl_->scale; }
bool UIImage::isSymbolImage() const { return impl_->symbol; }

UIImageRenderingMode UIImage::renderingMode() const {
    // Symbols in automatic mode are templates; report what drawing will do.
    return impl_->isTemplate() ? UIImageRenderingMode::alwaysTemplate
                               : (impl_->renderingMode == UIImageRenderingMode::automatic
                                      ? UIImageRenderingMode::automatic
                                      : UIImageRenderingMode::alwaysOriginal);
}

std::optional<UIColor> UIImage::tintColor() const { return impl_->tint; }
UIEdgeInsets UIImage::capInsets() const { return impl_->capInsets; }
UIImageResizingMode UIImage::resizingMode() const { return impl_->resizingMode; }

std::optional<UIImageSymbolConfiguration> UIImage::symbolConfiguration() const {
    if (!impl_->symbol) return std::nullopt;
    return impl_->configuration;
}

std::optional<CGImage> UIImage::cgImage() const {
    if (!impl_->vector) return bitmapOf(*impl_);
    std::lock_guard lock(impl_->raster.mutex);
    if (impl_->raster.image) return impl_->raster.image;
    // At its size and scale, or fewer pixels when that is beyond the document's budget.
    const auto pixels = fitPixelBudget(impl_->size.width * impl_->scale, impl_->size.height * impl_->scale,
                                       impl_->vector->pixelBudget());
    if (!pixels) return std::nullopt;
    const CGFloat scale =
        std::min(double(pixels->width) / impl_->size.width, double(pixels->height) / impl_->size.height);
    auto context = CGContext::bitmap(pixels->width, pixels->height, scale);
    if (!context) return std::nullopt;
    impl_->vector->render(cairoOf(*context), {0, 0, impl_->size.width, impl_->size.height});
    impl_->raster.image = std::move(*context).takeImage();
    return impl_->raster.image;
}

UIImage UIImage::modified(const std::function<void(Impl&)>& change) const {
    auto copy = std::make_shared<Impl>(*impl_);
    change(*copy);
    return UIImage(std::shared_ptr<const Impl>(std::move(copy)));
}

UIImage UIImage::withRenderingMode(UIImageRenderingMode mode) const {
    if (isEmpty()) return *this;
    return modified([mode](Impl& impl) { impl.renderingMode = mode; });
}

UIImage UIImage::withTintColor(const UIColor& color) const {
    return withTintColor(color, UIImageRenderingMode::alwaysOriginal);
}

UIImage UIImage::withTintColor(const UIColor& color, UIImageRenderingMode mode) const {
    if (isEmpty()) return *this;
    // The tint belongs to the image from now on: it is drawn in it whatever the mode, and a
    // view's tint no longer applies.
    return modified([&](Impl& impl) {
        impl.tint = color;
        impl.renderingMode = mode;
    });
}

UIImage UIImage::withConfiguration(const UIImageSymbolConfiguration& configuration) const {
    if (!impl_->symbol) return *this;
    auto image = systemName(impl_->symbolName, configuration);
    if (!image) return *this;
    return image->modified([&](Impl& impl) {
        impl.renderingMode = impl_->renderingMode;
        impl.tint = impl_->tint;
    });
}

UIImage UIImage::resizableImage(UIEdgeInsets capInsets, UIImageResizingMode mode) const {
    if (isEmpty()) return *this;
    auto bitmap = cgImage();
    return modified([&](Impl& impl) {
        // Stretching works on pixels, so a vector image is fixed to its bitmap here (and a
        // purgeable one keeps it).
        impl.bitmap = bitmap;
        impl.purgeable.reset();
        impl.resizable = true;
        impl.capInsets = {std::max(0.0, capInsets.top), std::max(0.0, capInsets.left),
                          std::max(0.0, capInsets.bottom), std::max(0.0, capInsets.right)};
        impl.resizingMode = mode;
    });
}

UIImage UIImage::purgeable(std::function<std::optional<CGImage>()> decodeAgain) const {
    if (!impl_->bitmap || impl_->vector || impl_->resizable || !decodeAgain) return *this;
    const CGImage& bitmap = *impl_->bitmap;
    if (bitmap.height() * bitmap.bytesPerRow() > VectorRasterCache::decodedImages().costLimit()) return *this;
    auto slot = std::make_shared<PurgeableBitmap>(bitmap, std::move(decodeAgain));
    return modified([&](Impl& impl) {
        impl.bitmap.reset();
        impl.purgeable = std::move(slot);
    });
}

std::optional<UIImage> UIImage::preparingThumbnail(CGSize size) const {
    if (isEmpty() || !(size.width > 0) || !(size.height > 0) || impl_->size.width <= 0 ||
        impl_->size.height <= 0)
        return std::nullopt;
    const CGFloat factor = std::min(size.width / impl_->size.width, size.height / impl_->size.height);
    const CGSize fitted{impl_->size.width * factor, impl_->size.height * factor};
    UIGraphicsImageRendererFormat format;
    format.scale = impl_->scale;
    UIImage original = withRenderingMode(UIImageRenderingMode::alwaysOriginal);
    UIImage thumbnail =
        UIGraphicsImageRenderer(fitted, format).image([&](UIGraphicsImageRendererContext& context) {
            context.cgContext().setInterpolationQuality(CGInterpolationQuality::high);
            original.draw(context.cgContext(), {0, 0, fitted.width, fitted.height});
        });
    if (thumbnail.isEmpty()) return std::nullopt;
    // Untinted, it is the picture as drawn at its pixels: a stand-in for its other images.
    if (impl_->vector && !impl_->tint && !impl_->resizable && thumbnail.impl_->bitmap) {
        auto lent = std::make_shared<const PictureBitmap>(impl_->vector->source(), *thumbnail.impl_->bitmap);
        return thumbnail.modified([&](Impl& impl) { impl.drawnFrom = std::move(lent); });
    }
    return thumbnail;
}

std::optional<foundation::Data> UIImage::pngData() const {
    auto bitmap = cgImage();
    if (!bitmap) return std::nullopt;
    auto data = encodePNG(*bitmap);
    if (!data) return std::nullopt;
    return std::move(*data);
}

std::optional<foundation::Data> UIImage::jpegData(CGFloat compressionQuality) const {
    auto bitmap = cgImage();
    if (!bitmap) return std::nullopt;
    const CGFloat q = std::isfinite(compressionQuality) ? std::clamp(compressionQuality, 0.0, 1.0) : 1.0;
    auto data = encodeJPEG(*bitmap, int(std::lround(q * 100)));
    if (!data) return std::nullopt;
    return std::move(*data);
}

namespace {

std::optional<CGImage> drawnAt(const SvgDocument& document, std::size_t width, std::size_t height) {
    auto context = CGContext::bitmap(width, height);
    if (!context) return std::nullopt;
    document.render(cairoOf(*context), {0, 0, double(width), double(height)});
    return std::move(*context).takeImage();
}

// Whether the shared drawings can keep a drawing of `pixels` pixels (four bytes each) at all.
bool keptWhole(double pixels) {
    constexpr double bytesPerPixel = 4;
    return pixels * bytesPerPixel <= double(VectorRasterCache::shared().costLimit());
}

// Whether a drawing of `width × height` pixels asked for now is made off the main thread. One
// too large to keep is drawn at once: made off the main thread it would be thrown away, and the
// view, asked to draw again, would ask for it again without end.
bool drawnInBackground(std::size_t width, std::size_t height) {
    return DeferredVectorDrawing::shouldDefer(width * height) && keptWhole(double(width) * double(height));
}

std::optional<CGImage> keptDrawingAt(const UIImage::Impl& impl, std::size_t width, std::size_t height) {
    auto image = drawnAt(*impl.vector, width, height);
    if (image) VectorRasterCache::shared().store(impl.raster.owner, width, height, *image);
    return image;
}

// The drawing at `width × height` asked for off the main thread (from a document of its own,
// parsed from the same bytes), and what stands in for it meanwhile: the largest drawing of the
// picture at hand when it has as many pixels as may be drawn now, else one drawn now at that
// size. Called with the picture's drawings locked.
std::optional<CGImage> deferredRasterAt(const UIImage::Impl& impl, std::size_t width, std::size_t height) {
    auto& raster = impl.raster;
    if (!raster.life) raster.life = std::make_shared<const bool>(true);
    DeferredVectorDrawing::request(
        {raster.owner, width, height, raster.life,
         [source = impl.vector->source(), width, height]() -> std::optional<CGImage> {
             auto document = SvgDocument::parse(source);
             if (!document) return std::nullopt;
             return drawnAt(**document, width, height);
         }});
    const auto small = fitPixelBudget(double(width), double(height), DeferredVectorDrawing::inLinePixels);
    if (!small) return std::nullopt;
    auto atHand = VectorRasterCache::shared().largestLike(raster.owner, width, height);
    if (atHand && atHand->width() * atHand->height() >= small->width * small->height) return atHand;
    if (auto kept = VectorRasterCache::shared().find(raster.owner, small->width, small->height)) return kept;
    return keptDrawingAt(impl, small->width, small->height);
}

std::optional<CGImage> rasterAt(const UIImage::Impl& impl, std::size_t width, std::size_t height) {
    auto& drawings = VectorRasterCache::shared();
    std::lock_guard lock(impl.raster.mutex);
    if (impl.raster.owner == 0) impl.raster.owner = drawings.newOwner(impl.vector->source()->picture);
    if (auto kept = drawings.find(impl.raster.owner, width, height)) return kept;
    if (drawnInBackground(width, height)) return deferredRasterAt(impl, width, height);
    return keptDrawingAt(impl, width, height);
}

// A vector image drawn as a bitmap, and the rectangle of user space the bitmap covers.
struct VectorRaster {
    CGImage bitmap;
    CGRect rect;
};

// The part of the `width × height` raster of a vector image drawn into `rect` that lies inside
// the target's clip (with a margin of two pixels), when that raster is too dear to be kept
// anyway and the part is at most three quarters of it: a square cover filling a screen by its
// height shows a half (phone) to seven tenths (tablet) of it. Documents with filters are
// always rasterised whole (a filter near the edge of a part would see what lies beyond it as
// empty).
std::optional<VectorRaster> visibleRasterPart(const UIImage::Impl& impl, cairo_t* cr, const CGRect& rect,
                                              std::size_t width, std::size_t height) {
    constexpr double kMargin = 2;
    const double whole = double(width) * double(height);
    if (keptWhole(whole) || !impl.vector->isCheapToRenderDirectly()) return std::nullopt;
    double clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
    cairo_clip_extents(cr, &clipX1, &clipY1, &clipX2, &clipY2);
    const CGRect r = rect.standardized();
    const double perX = double(width) / r.width(), perY = double(height) / r.height();
    auto pixel = [](double at, double limit) { return std::clamp(at, 0.0, limit); };
    const double x0 = pixel(std::floor((clipX1 - r.minX()) * perX) - kMargin, double(width));
    const double y0 = pixel(std::floor((clipY1 - r.minY()) * perY) - kMargin, double(height));
    const double x1 = pixel(std::ceil((clipX2 - r.minX()) * perX) + kMargin, double(width));
    const double y1 = pixel(std::ceil((clipY2 - r.minY()) * perY) + kMargin, double(height));
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) > whole * 3 / 4) return std::nullopt;
    auto context = CGContext::bitmap(std::size_t(x1 - x0), std::size_t(y1 - y0));
    if (!context) return std::nullopt;
    // The whole drawing moved by whole pixels: the same pixels as the whole raster's there.
    impl.vector->render(cairoOf(*context), {-x0, -y0, double(width), double(height)});
    auto image = std::move(*context).takeImage();
    if (!image) return std::nullopt;
    return VectorRaster{*image,
                        {r.minX() + x0 / perX, r.minY() + y0 / perY, (x1 - x0) / perX, (y1 - y0) / perY}};
}

// How a vector image is drawn into `rect`: under a plain scale from a bitmap of exactly the
// pixels it covers; one with filters always from a bitmap, at most at its pixel budget (drawn
// straight, its filters would run over every pixel of the target, without bound). Nothing: it
// is drawn straight.
std::optional<VectorRaster> vectorRaster(const UIImage::Impl& impl, cairo_t* cr, const CGRect& rect) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double pw = std::abs(rect.width()) * std::hypot(m.xx, m.yx);
    const double ph = std::abs(rect.height()) * std::hypot(m.xy, m.yy);
    const bool plainScale = m.xy == 0 && m.yx == 0;
    const std::size_t budget = impl.vector->pixelBudget();
    const bool covered = pw >= 1 && ph >= 1 && pw * ph <= double(budget);
    std::optional<CGImage> bitmap;
    if (plainScale && covered) {
        const auto width = std::size_t(std::lround(pw)), height = std::size_t(std::lround(ph));
        if (auto part = visibleRasterPart(impl, cr, rect, width, height)) return part;
        bitmap = rasterAt(impl, width, height);
    } else if (!impl.vector->isCheapToRenderDirectly()) {
        if (auto pixels = fitPixelBudget(pw, ph, budget))
            bitmap = rasterAt(impl, pixels->width, pixels->height);
    }
    if (!bitmap) return std::nullopt;
    return VectorRaster{*bitmap, rect};
}

}  // namespace

void UIImage::draw(const CGRect& rect) const {
    if (CGContext* context = UIGraphicsGetCurrentContext()) draw(*context, rect);
}

void UIImage::draw(CGPoint point) const { draw(CGRect{point, impl_->size}); }

void UIImage::draw(const CGRect& rect, CGBlendMode blendMode, CGFloat alpha) const {
    CGContext* context = UIGraphicsGetCurrentContext();
    if (!context) return;
    auto saved = context->savedGState();
    context->setBlendMode(blendMode);
    context->setAlpha(alpha);
    draw(*context, rect);
}

namespace {

// Whether the image would paint exactly its own pixels over a whole `width × height` bitmap:
// untinted, neither a template nor resizable.
bool paintsOwnPixels(const UIImage::Impl& impl, std::size_t width, std::size_t height) {
    return !impl.tint && !impl.isTemplate() && !impl.resizable && width != 0 && height != 0;
}

}  // namespace

std::optional<CGImage> UIImage::pixelsFilling(std::size_t width, std::size_t height) const {
    if (isEmpty() || !paintsOwnPixels(*impl_, width, height)) return std::nullopt;
    if (!impl_->vector) {
        auto bitmap = bitmapOf(*impl_);
        if (!bitmap || bitmap->width() != width || bitmap->height() != height) return std::nullopt;
        return bitmap;
    }
    // Beyond its budget a vector image is not drawn from a raster of exactly these pixels.
    if (double(width) * double(height) > double(impl_->vector->pixelBudget())) return std::nullopt;
    std::lock_guard lock(impl_->raster.mutex);
    if (impl_->raster.owner == 0) return std::nullopt;
    return VectorRasterCache::shared().find(impl_->raster.owner, width, height);
}

std::optional<CGImage> UIImage::standInFilling(std::size_t width, std::size_t height) const {
    if (!impl_->vector || !paintsOwnPixels(*impl_, width, height)) return std::nullopt;
    if (double(width) * double(height) > double(impl_->vector->pixelBudget()) ||
        !drawnInBackground(width, height))
        return std::nullopt;
    return rasterAt(*impl_, width, height);
}

void UIImage::draw(CGContext& context, const CGRect& rect, const std::optional<UIColor>& tint) const {
    if (isEmpty() || rect.isNull() || rect.isEmpty()) return;
    std::optional<CGColor> fill;
    if (impl_->tint)
        fill = impl_->tint->cgColor();
    else if (impl_->isTemplate() && tint)
        fill = tint->cgColor();
    std::shared_ptr<const Impl> impl = impl_;
    std::optional<CGImage> bitmap = impl->vector && !impl->resizable ? std::nullopt : bitmapOf(*impl);
    const cairo_filter_t filter = imageFilter(context.impl().state());
    cairo_t* cr = cairoOf(context);
    CGRect bitmapRect = rect;
    bool vectorAsBitmap = false;
    if (impl->vector && !impl->resizable) {
        if (auto raster = vectorRaster(*impl, cr, rect)) {
            bitmap = std::move(raster->bitmap);
            bitmapRect = raster->rect;
        }
        vectorAsBitmap = bitmap.has_value();
        if (!vectorAsBitmap && !impl->vector->isCheapToRenderDirectly()) return;
    }
    cairo_new_path(cr);
    const CGRect device =
        deviceBoundsOf(cr, rect.minX(), rect.minY(), rect.maxX(), rect.maxY()).insetBy(-1, -1);
    auto paint = [&](cairo_t* target) {
        if (vectorAsBitmap)
            paintBitmap(*bitmap, target, bitmapRect, filter);
        else
            paintContent(*impl, bitmap ? &*bitmap : nullptr, target, rect, filter);
    };
    paintWithEffects(context.impl(), device, [&](cairo_t* target) {
        if (!fill) {
            paint(target);
            return;
        }
        // A template: the content's alpha, filled with the tint. A single bitmap is the mask itself.
        const CGImage* plain =
            vectorAsBitmap || (!impl->vector && !impl->resizable && bitmap) ? &*bitmap : nullptr;
        if (plain) {
            const CGRect r = bitmapRect.standardized();
            cairo_save(target);
            cairo_rectangle(target, r.minX(), r.minY(), r.width(), r.height());
            cairo_clip(target);
            cairo_translate(target, r.minX(), r.minY());
            cairo_scale(target, r.width() / double(plain->width()), r.height() / double(plain->height()));
            cairo_set_source_rgba(target, fill->red, fill->green, fill->blue, fill->alpha);
            PatternPtr mask(cairo_pattern_create_for_surface(surfaceOf(*plain)));
            cairo_pattern_set_extend(mask.get(), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(mask.get(), filter);
            cairo_mask(target, mask.get());
            cairo_restore(target);
            return;
        }
        cairo_push_group(target);
        paint(target);
        PatternPtr shape(cairo_pop_group(target));
        cairo_set_source_rgba(target, fill->red, fill->green, fill->blue, fill->alpha);
        cairo_mask(target, shape.get());
    });
}

}  // namespace ui
