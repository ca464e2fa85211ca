/*
 * Gives a test its own network stub, downloader and cache, and turns the callback-based retrieval
 * into a call that returns its result. A test first tells `stub` or `servePNG` how to answer an
 * address, then retrieves with `options()`, which points the shared ImageManager at the fixture's
 * cache and downloader. Requests reach the stub through the protocol classes of the downloader's
 * session configuration.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/RunLoop.hpp"
#include "foundation/StubURLProtocol.hpp"
#include "foundation/URLSessionConfiguration.hpp"
#include "imageloader/ImageCache.hpp"
#include "imageloader/ImageDownloader.hpp"
#include "imageloader/ImageManager.hpp"
#include "imageloader/Resource.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace imageloader::testing {

// A resource cached under its whole address.
struct AddressResource final : Resource {
    // The address has to parse as a URL, because the result of `make` is dereferenced straight
    // away.
    explicit AddressResource(std::string address) : url(*foundation::URL::make(address)) {}
    foundation::URL url;
    foundation::URL downloadURL() const override { return url; }
    std::string cacheKey() const override { return url.absoluteString(); }
};

inline std::shared_ptr<const Resource> resource(std::string address) {
    return std::make_shared<AddressResource>(std::move(address));
}

// The bytes of a black PNG of `size` pixels.
inline foundation::Data pngBytes(ui::CGSize size) {
    ui::UIGraphicsImageRendererFormat format;
    // At scale 1 a point is one pixel, so a size of 40 by 20 gives a PNG of 40 by 20 pixels.
    format.scale = 1;
    format.opaque = true;
    return *ui::UIGraphicsImageRenderer(size, format).pngData([](auto&) {});
}

// Manual time, a stubbed network behind a downloader of its own and a cache of its own.
struct ImageLoaderFixture {
    testsupport::ManualTime time;
    std::shared_ptr<foundation::StubURLProtocol> stub = foundation::StubURLProtocol::make();
    // Built from `stub`, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    std::shared_ptr<ImageDownloader> downloader = makeDownloader(stub);
    std::shared_ptr<ImageCache> cache = ImageCache::make("tests");

    static std::shared_ptr<ImageDownloader> makeDownloader(
        const std::shared_ptr<foundation::StubURLProtocol>& stub) {
        auto configuration = foundation::URLSessionConfiguration::ephemeral();
        configuration.protocolClasses.push_back(stub);
        return ImageDownloader::make("tests", configuration);
    }

    ImageOptions options() const {
        ImageOptions options;
        options.targetCache = cache;
        options.downloader = downloader;
        return options;
    }

    // Some tests compare against `pngBytes({40, 20})` and so rely on the default size.
    void servePNG(const std::string& address, ui::CGSize size = {40, 20}) {
        stub->stub(address, foundation::StubURLProtocol::Response{200, {}, pngBytes(size), {}, {}});
    }

    // Retrieves `address` and runs the loop until the completion has run.
    RetrieveResult retrieve(const std::string& address, const ImageOptions& options) {
        std::optional<RetrieveResult> result;
        ImageManager::shared()->retrieveImage(resource(address), options,
                                              [&](RetrieveResult r) { result = std::move(r); });
        // After a memory hit the result is already set and the condition holds from the start; a
        // disk read or a download completes while the loop runs.
        foundation::RunLoop::main().runUntil([&] { return result.has_value(); }, std::chrono::minutes(5));
        // Without a completion the caller gets a failed result, not an empty optional dereferenced
        // below.
        if (!result) return std::unexpected(ImageLoadError::make(ImageLoadError::Reason::network));
        return *std::move(result);
    }
    RetrieveResult retrieve(const std::string& address) { return retrieve(address, options()); }
};

}  // namespace imageloader::testing
