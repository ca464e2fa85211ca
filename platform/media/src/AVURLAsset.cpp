/*
 * Turns an address into the AssetSource that supplies its bytes, chosen by scheme: a local file,
 * an app resource, HTTP, or the resource loader for other schemes. The source is created on first
 * use and then shared by every item made from the asset. Failures to resolve an address become a
 * source that carries the error, so source returns an object in each case and the error surfaces
 * when a decoder is opened.
 */
#include "media/AVURLAsset.hpp"

#include "AssetSource.hpp"
#include "HttpRangeFetcher.hpp"
#include "ResourceLoaderFetcher.hpp"
#include "StreamCache.hpp"
#include "media/MediaError.hpp"

#include "foundation/Bundle.hpp"

#include <algorithm>
#include <system_error>

namespace media {
namespace {

// Compared with the lowercased scheme, so it has to stay in lower case.
constexpr const char* kResourceScheme = "zova-resource";

// An app resource's file, refused when the address would lead outside the resources folder.
std::expected<std::filesystem::path, foundation::Error> resolveResource(const foundation::URL& url) {
    const auto refused =
        makeMediaError(MediaErrorCode::fileNotFound, "no app resource at " + url.absoluteString());
    // Dropping the leading slash turns "/sounds/a.mp3" into "sounds/a.mp3". Joining an absolute
    // path to root would discard root altogether.
    std::filesystem::path relative = std::filesystem::path(url.path()).relative_path();
    if (relative.empty()) return std::unexpected(refused);
    for (const auto& part : relative) {
        if (part == "..") return std::unexpected(refused);
    }
    std::error_code error;
    const auto root = std::filesystem::weakly_canonical(foundation::Bundle::main()->resourcePath(), error);
    if (error) return std::unexpected(refused);
    // weakly_canonical resolves links but accepts a path whose last parts do not exist, so a
    // missing file is not refused here.
    const auto file = std::filesystem::weakly_canonical(root / relative, error);
    if (error) return std::unexpected(refused);
    // Compares whole path parts, not characters: with root /app/res, the file /app/res2/a differs
    // at the last part of root and is refused, though its text begins the same.
    const auto mismatch = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    if (mismatch.first != root.end()) return std::unexpected(refused);  // a link that leads out
    return file;
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

struct AVURLAsset::Private {};

AVURLAsset::AVURLAsset(const Private&, foundation::URL url, AVURLAssetOptions options)
    : url_(std::move(url)), options_(std::move(options)) {}

std::shared_ptr<AVURLAsset> AVURLAsset::make(foundation::URL url, AVURLAssetOptions options) {
    return std::make_shared<AVURLAsset>(Private{}, std::move(url), std::move(options));
}

std::shared_ptr<AssetSource> AVURLAsset::source() {
    if (source_) return source_;
    const std::string scheme = lowercase(url_.scheme());
    if (scheme == "file") {
        source_ = AssetSource::file(url_.filePath());
    } else if (scheme == kResourceScheme) {
        auto file = resolveResource(url_);
        source_ = file ? AssetSource::file(*file) : AssetSource::unavailable(file.error());
    } else if (scheme == "http" || scheme == "https") {
        // The cache is created first because the fetcher needs it to deliver into. The header
        // fields are read now, so the source keeps the values of this first call.
        auto cache = std::make_shared<StreamCache>();
        cache->setFetcher(std::make_shared<HttpRangeFetcher>(url_, options_.httpHeaderFields, cache));
        source_ = AssetSource::stream(cache);
    } else if (!scheme.empty()) {
        // A scheme the media layer cannot load: the resource loader's delegate serves it.
        auto cache = std::make_shared<StreamCache>();
        cache->setFetcher(
            std::make_shared<ResourceLoaderFetcher>(url_, options_.httpHeaderFields, resourceLoader_, cache));
        source_ = AssetSource::stream(cache);
    } else {
        source_ = AssetSource::unavailable(
            makeMediaError(MediaErrorCode::fileNotFound, "not an address: " + url_.absoluteString()));
    }
    return source_;
}

}  // namespace media
