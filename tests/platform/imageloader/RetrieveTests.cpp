/*
 * Follows a retrieval through the shared ImageManager: memory cache, disk cache, network, then
 * decoding and processing. The source of a result is read from its `cacheType` and cross-checked
 * by the number of requests the stub has seen, since a cache hit adds none. Most cases go through
 * the fixture's blocking `retrieve`; those that call the manager directly do so to show that the
 * completion runs before the call returns.
 */
#include <gtest/gtest.h>

#include "ImageLoaderFixture.hpp"
#include "imageloader/BackoffRetryStrategy.hpp"
#include "imageloader/DownsamplingImageProcessor.hpp"
#include "ui/VectorRasterCache.hpp"

using namespace imageloader;
using namespace imageloader::testing;
using namespace std::chrono_literals;

TEST(ImageManagerTest, DownloadsThenServesFromMemoryThenFromDisk) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/covers/a.png";
    f.servePNG(address, {40, 20});

    auto first = f.retrieve(address);
    ASSERT_TRUE(first) << first.error().localizedDescription();
    // `none` means that no cache supplied the picture, so it came from the network.
    EXPECT_EQ(first->cacheType, CacheType::none);
    EXPECT_EQ(first->image.size(), (ui::CGSize{40, 20}));
    EXPECT_EQ(first->sourceURL.absoluteString(), address);

    // A memory hit completes before retrieveImage returns.
    std::optional<RetrieveResult> fromMemory;
    ImageManager::shared()->retrieveImage(resource(address), f.options(),
                                          [&](RetrieveResult r) { fromMemory = r; });
    ASSERT_TRUE(fromMemory && *fromMemory);
    EXPECT_EQ((*fromMemory)->cacheType, CacheType::memory);

    // With memory emptied, the disk copy is the only one left that can answer without a request.
    f.cache->clearMemoryCache();
    auto fromDisk = f.retrieve(address);
    ASSERT_TRUE(fromDisk);
    EXPECT_EQ(fromDisk->cacheType, CacheType::disk);
    EXPECT_EQ(fromDisk->image.size(), (ui::CGSize{40, 20}));
    // Three retrievals but one request: only the first went to the network.
    EXPECT_EQ(f.stub->requests().size(), 1u);

    auto options = f.options();
    // The disk still holds the picture, so a second request can only come from the forced refresh.
    options.forceRefresh = true;
    auto refreshed = f.retrieve(address, options);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(refreshed->cacheType, CacheType::none);
    EXPECT_EQ(f.stub->requests().size(), 2u);
}

TEST(ImageManagerTest, AddressesDifferingInTheirQueryAreSeparateEntries) {
    ImageLoaderFixture f;
    f.servePNG("https://media.zova.app/a.png?w=1", {10, 10});
    f.servePNG("https://media.zova.app/a.png?w=2", {20, 20});
    ASSERT_TRUE(f.retrieve("https://media.zova.app/a.png?w=1"));
    auto second = f.retrieve("https://media.zova.app/a.png?w=2");
    ASSERT_TRUE(second);
    // Had the query been left out of the key, this would be a memory hit returning the 10 by 10
    // picture of the first address.
    EXPECT_EQ(second->cacheType, CacheType::none);
    EXPECT_EQ(second->image.size(), (ui::CGSize{20, 20}));
}

TEST(ImageManagerTest, CorruptBytesAreAnErrorNotRetriedNorCached) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/broken.png";
    foundation::Data bytes = pngBytes({8, 8});
    // Half of the bytes still begin with the PNG signature, so the data looks like a PNG at its
    // start and fails only later on. The HTML text below fails from its first byte.
    bytes.resize(bytes.size() / 2);  // a truncated PNG
    f.stub->stub(address, foundation::StubURLProtocol::Response{200, {}, bytes, {}, {}});
    f.stub->stub("https://media.zova.app/text.png", 200, "<html>not an image</html>");

    auto options = f.options();
    // A retry strategy is set on purpose: without one, a single request per address would not show
    // that bad data is exempt from retrying.
    options.retryStrategy = std::make_shared<BackoffRetryStrategy>();
    for (const auto& target : {address, std::string("https://media.zova.app/text.png")}) {
        auto result = f.retrieve(target, options);
        ASSERT_FALSE(result) << target;
        EXPECT_EQ(result.error().reason, ImageLoadError::Reason::invalidImageData) << target;
    }
    // One request for each of the two addresses.
    EXPECT_EQ(f.stub->requests().size(), 2u);
    EXPECT_FALSE(f.cache->diskStorage().isCached(address, "png"));
    EXPECT_FALSE(f.cache->memoryStorage().isCached(address));
}

TEST(ImageManagerTest, DamagedDiskFileIsDroppedAndFetchedAgain) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/a.png";
    f.servePNG(address);
    // Stored under the key and extension the loader itself uses, so the retrieval comes across the
    // garbage before it turns to the network.
    ASSERT_TRUE(f.cache->storeOnDisk(foundation::dataFromString("garbage"), address, "png"));
    auto result = f.retrieve(address);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->cacheType, CacheType::none);
    // The damaged entry has been replaced by the downloaded bytes, so the next launch does not
    // stumble over it again.
    EXPECT_EQ(f.cache->dataOnDisk(address, "png"), pngBytes({40, 20}));
}

TEST(ImageManagerTest, DownsamplesToTheTargetSizeAtTheScaleFactor) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/large.png";
    f.servePNG(address, {400, 200});
    auto options = f.options();
    // The target is in points. At scale 2 it is a box of 100 by 60 pixels; 400 by 200 fits it by
    // the smaller of 100/400 and 60/200, a quarter, giving 100 by 50 pixels, or 50 by 25 points.
    options.processor = std::make_shared<DownsamplingImageProcessor>(ui::CGSize{50, 30});
    options.scaleFactor = 2;
    auto result = f.retrieve(address, options);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->image.size(), (ui::CGSize{50, 25}));
    EXPECT_EQ(result->image.scale(), 2);
    // The processed image has its own memory entry; the bytes on disk are the original ones.
    EXPECT_TRUE(f.cache->memoryStorage().isCached(ImageManager::memoryKey(*resource(address), options)));
    EXPECT_FALSE(f.cache->memoryStorage().isCached(address));
    EXPECT_EQ(f.cache->dataOnDisk(address, "png"), pngBytes({400, 200}));

    // Small images are kept as they are.
    f.servePNG("https://media.zova.app/small.png", {40, 20});
    // 40 by 20 pixels already fit the box of 100 by 60, so no pixel is dropped; at scale 2 they
    // measure 20 by 10 points.
    auto small = f.retrieve("https://media.zova.app/small.png", options);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->image.size(), (ui::CGSize{20, 10}));
}

TEST(ImageManagerTest, LoadsAnImageShippedAsAResource) {
    ImageLoaderFixture f;
    // No answer is stubbed for this address; the picture has to come from the app's resources.
    auto result = f.retrieve("zova-resource:///Images/icon_back.svg");
    ASSERT_TRUE(result) << result.error().localizedDescription();
    EXPECT_FALSE(result->image.isEmpty());
    auto missing = f.retrieve("zova-resource:///Images/no-such-image.svg");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().reason, ImageLoadError::Reason::network);
}

TEST(ImageManagerTest, EmptySourceCompletesAtOnce) {
    ImageLoaderFixture f;
    std::optional<RetrieveResult> result;
    ImageManager::shared()->retrieveImage(nullptr, f.options(), [&](RetrieveResult r) { result = r; });
    // The loop has not run, so the completion was called within `retrieveImage`.
    ASSERT_TRUE(result);
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error().reason, ImageLoadError::Reason::emptySource);
}

TEST(ImageManagerTest, AShownPictureLetsGoOfItsPixelsAndDecodesThemAgainFromItsBytes) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/covers/two-halves.png";
    ui::UIGraphicsImageRendererFormat format;
    format.scale = 1;
    // Two halves of different colours make the later pixel comparison meaningful; in a picture of
    // one colour, shifted or mirrored pixels would go unnoticed.
    const auto bytes = *ui::UIGraphicsImageRenderer(ui::CGSize{400, 200}, format).pngData([](auto& context) {
        context.cgContext().setFillColor(ui::UIColor(0.9, 0.3, 0.1, 1));
        context.fill({0, 0, 200, 200});
        context.cgContext().setFillColor(ui::UIColor(0.1, 0.4, 0.8, 1));
        context.fill({200, 0, 200, 200});
    });
    f.stub->stub(address, foundation::StubURLProtocol::Response{200, {}, bytes, {}, {}});
    auto options = f.options();
    options.processor = std::make_shared<DownsamplingImageProcessor>(ui::CGSize{50, 30});
    options.scaleFactor = 2;
    auto result = f.retrieve(address, options);
    ASSERT_TRUE(result);

    std::vector<ui::CGColor> before;
    // A weak pointer watches the decoded pixels without keeping them alive.
    std::weak_ptr<ui::CGImage::Impl> decoded;
    {
        // The inner scope ends the life of `bitmap`; a strong reference left here would keep the
        // pixels from expiring below.
        const auto bitmap = result->image.cgImage();
        ASSERT_TRUE(bitmap);
        // Samples every seventh column of row 10: 15 pixels for a width of 100, on both sides of
        // the colour change at column 50.
        for (std::size_t x = 0; x < bitmap->width(); x += 7) before.push_back(bitmap->pixel(x, 10));
        decoded = bitmap->impl();
    }
    // Drops the decoded pixels from the cache that holds them, so they stay alive only if
    // something else owns them too.
    ui::VectorRasterCache::decodedImages().removeAll();
    EXPECT_TRUE(decoded.expired());  // neither the picture nor the memory cache held the pixels

    // Asking for the bitmap again decodes it anew, and it must come out at the downsampled 100 by
    // 50 pixels rather than the original 400 by 200.
    const auto again = result->image.cgImage();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 100u);
    EXPECT_EQ(again->height(), 50u);
    std::vector<ui::CGColor> after;
    for (std::size_t x = 0; x < again->width(); x += 7) after.push_back(again->pixel(x, 10));
    EXPECT_EQ(after, before);
    EXPECT_EQ(f.stub->requests().size(), 1u);  // from the bytes it kept, not the network
}
