/*
 * Exercises the image cache from its parts upwards: a memory store limited by cost, a disk store
 * limited by age, and the ImageCache that combines them. Memory entries are evicted by least
 * recent use. Disk entries are files named after a hash of their key, and they expire by a clock
 * the tests move by hand. A memory warning clears the first store and leaves the second alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ImageLoaderFixture.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/NotificationCenter.hpp"
#include "imageloader/DiskStorage.hpp"
#include "imageloader/ImageCache.hpp"
#include "imageloader/MemoryStorage.hpp"
#include "ui/UIApplication.hpp"

using namespace imageloader;
using namespace imageloader::testing;
namespace fs = std::filesystem;

namespace {

// Decodes a generated PNG, so the image has real pixel dimensions from which a cost can be
// computed.
ui::UIImage blackImage(ui::CGFloat width, ui::CGFloat height) {
    return *ui::UIImage::fromData(pngBytes({width, height}));
}

}  // namespace

TEST(MemoryStorageTest, EvictsLeastRecentlyUsedWhenOverItsCostLimit) {
    // Each 10×10 image costs 400 bytes; three fit in 1200.
    MemoryStorage storage(1200);
    // The cost is width × height × 4 bytes per pixel: 10 × 10 × 4 = 400.
    storage.store("a", blackImage(10, 10));
    storage.store("b", blackImage(10, 10));
    // The read matters for the eviction below: without it "a" would be the oldest entry and would
    // go instead of "b".
    ASSERT_TRUE(storage.value("a"));  // "a" is now the most recently used
    storage.store("c", blackImage(10, 10));
    EXPECT_EQ(storage.totalCost(), 1200u);
    storage.store("d", blackImage(10, 10));  // 1600 > 1200: the least recently used, "b", goes
    EXPECT_FALSE(storage.isCached("b"));
    EXPECT_TRUE(storage.isCached("a"));
    EXPECT_TRUE(storage.isCached("c"));
    EXPECT_TRUE(storage.isCached("d"));
    EXPECT_EQ(storage.totalCost(), 1200u);

    // 100 × 100 × 4 = 40000 against a limit of 1200. Making room for it would empty the store and
    // still not suffice, so the other entries must survive.
    storage.store("huge", blackImage(100, 100));  // dearer than the whole limit: not kept
    EXPECT_FALSE(storage.isCached("huge"));
    EXPECT_TRUE(storage.isCached("a"));

    // Lowering the limit evicts at once, without waiting for the next store: three images shrink
    // to one.
    storage.setTotalCostLimit(400);
    EXPECT_EQ(storage.totalCost(), 400u);
}

TEST(ImageCacheTest, MemoryWarningEmptiesTheMemoryCacheOnly) {
    testsupport::ManualTime time;
    auto cache = ImageCache::make("warnings");
    cache->storeInMemory(blackImage(4, 4), "key");
    ASSERT_TRUE(cache->storeOnDisk(pngBytes({4, 4}), "key", "png"));
    // The checks follow directly, so the memory cache has to be empty by the time post() returns.
    foundation::NotificationCenter::defaultCenter()->post(
        ui::UIApplication::didReceiveMemoryWarningNotification);
    EXPECT_FALSE(cache->imageInMemory("key"));
    EXPECT_TRUE(cache->dataOnDisk("key", "png"));
}

TEST(DiskStorageTest, NamesFilesByTheHashOfTheKeyAndAKnownExtensionOnly) {
    const auto folder =
        foundation::FileManager::defaultManager().url(foundation::SearchPathDirectory::cachesDirectory) /
        "images";
    DiskStorage storage(folder);
    // SHA-256 of "https://media.zova.app/a.png".
    const std::string hash = "0dd5d66aa15e7b3a64d29794785120ca2aa20fcd2ad916342696c371919346fb";
    // Known extensions are lowercased and kept; anything else is dropped entirely rather than
    // cleaned up, so no part of an unknown extension reaches the file name.
    struct Case {
        std::string_view extension;
        std::string_view expected;
    } cases[] = {
        {"png", ".png"}, {"JPG", ".jpg"}, {"jpeg", ".jpeg"}, {"webp", ".webp"}, {"svg", ".svg"},
        {"", ""},        {"exe", ""},     {"png/..", ""},    {"../../etc", ""}, {"pngpng", ""},
    };
    for (const auto& c : cases) {
        const auto path = storage.path("https://media.zova.app/a.png", c.extension);
        EXPECT_EQ(path.parent_path(), folder) << c.extension;
        EXPECT_EQ(path.extension().string(), c.expected) << c.extension;
        EXPECT_EQ(path.stem().string(), hash) << c.extension;
    }
    // Keys that look like paths never leave the folder.
    for (const auto* key : {"../../secret", "/etc/passwd", "a/b/../../.."}) {
        const auto path = storage.path(key, "png");
        EXPECT_EQ(path.parent_path(), folder) << key;
    }
    // The query is part of the key, so two versions of one address get separate files.
    EXPECT_NE(storage.path("https://media.zova.app/a.png?v=1", "png"),
              storage.path("https://media.zova.app/a.png?v=2", "png"));
}

TEST(DiskStorageTest, StoresAndExpiresOnTheSharedClock) {
    testsupport::ManualTime time;
    const auto folder =
        foundation::FileManager::defaultManager().url(foundation::SearchPathDirectory::cachesDirectory) /
        "images";
    // Entries live for ten days, given in seconds.
    DiskStorage storage(folder, 10 * 24 * 3600);
    const auto bytes = pngBytes({2, 2});
    ASSERT_TRUE(storage.store(bytes, "old", "png"));
    ASSERT_TRUE(storage.store(bytes, "read", "png"));
    EXPECT_EQ(storage.value("old", "png"), bytes);

    time.clock().setDate(time.clock().date().addingTimeInterval(6 * 24 * 3600));
    ASSERT_TRUE(storage.value("read", "png"));  // reading restarts its time
    // Twelve days have now passed since both were stored. "old" was last touched on day 0 and is
    // over the limit of ten; "read" was touched on day 6, so only six days count.
    time.clock().setDate(time.clock().date().addingTimeInterval(6 * 24 * 3600));

    EXPECT_FALSE(storage.value("old", "png"));
    EXPECT_FALSE(fs::exists(storage.path("old", "png")));  // an expired file is removed
    EXPECT_TRUE(storage.value("read", "png"));
    storage.removeAll();
    EXPECT_FALSE(storage.value("read", "png"));
}
