/*
 * Checks that the token header travels only with HTTPS requests to the app's own hosts, on the
 * first request and across redirects. Two tests call the modifier directly through `modify` and
 * use the fixed token source to count how often a token was asked for. The last one runs a whole
 * image load over the stubbed network and reads the header from each request the stub recorded.
 */
#include <gtest/gtest.h>

#include "ImageRequestsFixture.hpp"
#include "Services/ImageRequests/AppCheckRequestModifier.hpp"
#include "Services/ImageRequests/ImageRequestOptions.hpp"
#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "imageloader/ImageManager.hpp"

using namespace zova;
using namespace zova::testing;

namespace {

// Returns what the modifier passes to its callback. `out` is a local captured by reference, so
// this works only while the callback runs before `modified` returns, as it does with a token
// source that completes at once. An empty result means that no request came back.
std::optional<foundation::URLRequest> modify(AppCheckRequestModifier& modifier, const std::string& address,
                                             std::optional<std::string> existingHeader = std::nullopt) {
    foundation::URLRequest request(*foundation::URL::make(address));
    if (existingHeader) request.setValue(*existingHeader, AppCheckRequestModifier::kHeader);
    std::optional<foundation::URLRequest> out;
    modifier.modified(request, [&](std::optional<foundation::URLRequest> r) { out = std::move(r); });
    return out;
}

}  // namespace

TEST(AppCheckRequestModifierTest, TokenGoesOnlyToTheAppsOwnHostsOverHTTPS) {
    // The rows that must not carry the token each break one condition: plain HTTP on an own host,
    // a foreign host, a foreign host whose name merely begins with an own one, and a scheme that
    // is not HTTPS.
    struct Case {
        const char* address;
        bool carries;
    } cases[] = {
        {"https://media.zova.app/covers/a.png", true},
        {"https://content.zova.app/uploads/b.jpg?w=3", true},
        {"http://media.zova.app/covers/a.png", false},
        {"https://cdn.example.com/a.png", false},
        {"https://media.zova.app.example.com/a.png", false},
        {"zova-resource:///Images/icon_back.svg", false},
    };
    for (const auto& c : cases) {
        // A new source for each row starts `asked` at zero, so the count belongs to that address
        // alone.
        auto tokens = std::make_shared<FixedTokenSource>("secret-token");
        AppCheckRequestModifier modifier(nullptr, tokens);
        // A header someone else put on a foreign request is taken off too.
        const auto out = modify(modifier, c.address, "stale");
        ASSERT_TRUE(out) << c.address;
        EXPECT_EQ(out->url.absoluteString(), c.address);
        EXPECT_EQ(out->value(AppCheckRequestModifier::kHeader),
                  c.carries ? std::optional<std::string>("secret-token") : std::nullopt)
            << c.address;
        // For a foreign address the token must not even be requested; leaving out the header at
        // the end would not be enough.
        EXPECT_EQ(tokens->asked, c.carries ? 1 : 0) << c.address;
    }
}

TEST(AppCheckRequestModifierTest, WithoutATokenTheRequestStillGoesOutWithoutTheHeader) {
    auto tokens = std::make_shared<FixedTokenSource>(std::nullopt);
    AppCheckRequestModifier modifier(nullptr, tokens);
    const auto out = modify(modifier, "https://media.zova.app/a.png", "stale");
    ASSERT_TRUE(out);
    // The stale value has to go as well: without a token the header is removed, not left as it
    // was.
    EXPECT_FALSE(out->value(AppCheckRequestModifier::kHeader));
    EXPECT_EQ(tokens->asked, 1);
}

TEST(AppCheckRequestModifierTest, RedirectsDropTheHeaderWhenTheyLeaveTheOwnHosts) {
    ImageRequestsFixture f;
    // The downloader comes from the app's own factory and not from `ImageDownloader::make`, so
    // whatever that factory sets up takes part in the redirects.
    auto downloader = ImageRequestOptions::downloader("RedirectScreen");
    f.route(downloader);
    // Two hops, the first between own hosts and the second to a foreign one, make three requests
    // in all.
    f.redirect("https://media.zova.app/moved.png", "https://content.zova.app/kept.png");
    f.redirect("https://content.zova.app/kept.png", "https://images.example.com/away.png");
    f.servePNG("https://images.example.com/away.png");

    // Counts the callbacks that come with a task. Following the two redirects must not raise it,
    // so it ends at 1 for three requests.
    int started = 0;
    imageloader::ImageOptions options;
    options.targetCache = f.cache;
    options.downloader = downloader;
    options.requestModifier =
        std::make_shared<AppCheckRequestModifier>([&](const auto& task) { started += task != nullptr; },
                                                  std::make_shared<FixedTokenSource>("secret-token"));
    std::optional<imageloader::RetrieveResult> result;
    imageloader::ImageManager::shared()->retrieveImage(
        std::make_shared<ImageUrlResource>(*foundation::URL::make("https://media.zova.app/moved.png")),
        options, [&](imageloader::RetrieveResult r) { result = std::move(r); });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(*result) << result->error().localizedDescription();
    EXPECT_EQ(started, 1);

    const auto requests = f.stub->requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].value(AppCheckRequestModifier::kHeader), "secret-token");
    EXPECT_EQ(requests[1].url.absoluteString(), "https://content.zova.app/kept.png");
    EXPECT_EQ(requests[1].value(AppCheckRequestModifier::kHeader), "secret-token");
    EXPECT_EQ(requests[2].url.absoluteString(), "https://images.example.com/away.png");
    // The header was present one hop earlier, so its absence here shows that it was taken off for
    // this redirect.
    EXPECT_FALSE(requests[2].value(AppCheckRequestModifier::kHeader));
}
