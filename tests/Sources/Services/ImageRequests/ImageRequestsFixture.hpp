#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Services/ImageRequests/AppCheckTokenSource.hpp"
#include "foundation/RunLoop.hpp"
#include "foundation/StubURLProtocol.hpp"
#include "imageloader/ImageCache.hpp"
#include "imageloader/ImageDownloader.hpp"
#include "imageloader/ImageOptions.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova::testing {

// Hands out a fixed token (or none) and counts how often it was asked.
struct FixedTokenSource final : AppCheckTokenSource {
    explicit FixedTokenSource(std::optional<std::string> token) : value(std::move(token)) {}
    std::optional<std::string> value;
    int asked = 0;
    void token(Completion completion) override {
        ++asked;
        completion(value);
    }
};

inline foundation::Data pngBytes(ui::CGSize size) {
    ui::UIGraphicsImageRendererFormat format;
    format.scale = 1;
    format.opaque = true;
    return *ui::UIGraphicsImageRenderer(size, format).pngData([](auto&) {});
}

// Manual time and a stubbed network behind `downloader` with a cache of its own.
struct ImageRequestsFixture {
    testsupport::ManualTime time;
    std::shared_ptr<foundation::StubURLProtocol> stub = foundation::StubURLProtocol::make();
    std::shared_ptr<imageloader::ImageCache> cache = imageloader::ImageCache::make("tests");

    // Puts the stub in front of `downloader`'s session, keeping its other settings.
    void route(const std::shared_ptr<imageloader::ImageDownloader>& downloader) {
        auto configuration = downloader->sessionConfiguration();
        configuration.protocolClasses.push_back(stub);
        downloader->setSessionConfiguration(configuration);
    }

    void servePNG(const std::string& address) {
        stub->stub(address, foundation::StubURLProtocol::Response{200, {}, pngBytes({8, 8}), {}, {}});
    }
    void redirect(const std::string& from, const std::string& to) {
        foundation::HTTPHeaderFields headers;
        headers.set("Location", to);
        stub->stub(from, foundation::StubURLProtocol::Response{302, headers, {}, {}, {}});
    }
};

}  // namespace zova::testing
