/*
 * Checks what an image view shows and what its completion reports while a picture loads, is
 * replaced, is cancelled or has no source. The tests with a source stub an address, call
 * `setImage`, and then either run the main loop until the completion has set a result or move
 * manual time past the stubbed delay. Assertions made before the loop or the clock runs pin down
 * what `setImage` does before it returns.
 */
#include <gtest/gtest.h>

#include "ImageLoaderFixture.hpp"
#include "imageloader/UIImageViewLoading.hpp"
#include "ui/UIImageView.hpp"

using namespace imageloader;
using namespace imageloader::testing;
using namespace std::chrono_literals;

namespace {

// A fade shows up as an animation on the view's layer, so one key of whatever name counts as
// fading.
bool isFading(const ui::UIImageView& view) { return !view.layer()->animationKeys().empty(); }

}  // namespace

TEST(ImageViewLoadingTest, ShowsPlaceholderThenImageWithAFadeOnlyWhenDownloaded) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/a.png";
    f.servePNG(address);
    auto options = f.options();
    options.transition = ImageTransition::fade(0.3);
    const auto placeholder = *ui::UIImage::fromData(pngBytes({2, 2}));

    auto view = ui::UIImageView::make(ui::CGRect{0, 0, 40, 20});
    std::optional<RetrieveResult> result;
    setImage(view, resource(address), placeholder, options, [&](RetrieveResult r) { result = r; });
    // The loop has not run yet, so this sees what `setImage` did by itself: the placeholder is up
    // before the download can finish.
    EXPECT_EQ(view->image(), placeholder);
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(*result);
    EXPECT_EQ(view->image(), (*result)->image);
    EXPECT_TRUE(isFading(*view));
    // A finished load must no longer be the view's current task, or the view would seem to be
    // loading still.
    EXPECT_EQ(currentTask(*view), nullptr);

    // A second view with the same address and the same fade option: only the source of the image
    // differs, so the missing fade is due to the memory hit.
    auto other = ui::UIImageView::make(ui::CGRect{0, 0, 40, 20});
    std::optional<RetrieveResult> cached;
    setImage(other, resource(address), placeholder, options, [&](RetrieveResult r) { cached = r; });
    ASSERT_TRUE(cached && *cached);  // set before setImage returns
    EXPECT_EQ((*cached)->cacheType, CacheType::memory);
    EXPECT_EQ(other->image(), (*cached)->image);
    EXPECT_FALSE(isFading(*other));

    // From the disk cache (a later launch): shown without a fade too.
    f.cache->clearMemoryCache();
    // The first load left the bytes on disk. Unlike the memory hit above, this read is awaited by
    // running the loop.
    auto fromDisk = ui::UIImageView::make(ui::CGRect{0, 0, 40, 20});
    std::optional<RetrieveResult> read;
    setImage(fromDisk, resource(address), placeholder, options, [&](RetrieveResult r) { read = r; });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return read.has_value(); }));
    ASSERT_TRUE(*read);
    EXPECT_EQ((*read)->cacheType, CacheType::disk);
    EXPECT_EQ(fromDisk->image(), (*read)->image);
    EXPECT_FALSE(isFading(*fromDisk));
}

TEST(ImageViewLoadingTest, ANewLoadCancelsTheOneItReplaces) {
    ImageLoaderFixture f;
    const std::string slow = "https://media.zova.app/slow.png";
    const std::string fast = "https://media.zova.app/fast.png";
    // The answer takes five seconds, which leaves room to start the second load while this one is
    // under way.
    f.stub->stub(slow, foundation::StubURLProtocol::Response{200, {}, pngBytes({30, 30}), 5s, {}});
    f.servePNG(fast, {10, 10});

    auto view = ui::UIImageView::make();
    std::optional<RetrieveResult> first, second;
    auto firstTask =
        setImage(view, resource(slow), std::nullopt, f.options(), [&](RetrieveResult r) { first = r; });
    f.time.run(1s);
    setImage(view, resource(fast), std::nullopt, f.options(), [&](RetrieveResult r) { second = r; });
    // Brings the clock to 11 seconds, well past the 5 at which the slow answer would have come, so
    // a transfer left running would have shown up in the checks below.
    f.time.run(10s);

    EXPECT_TRUE(firstTask->isCancelled());
    // The replaced load still gets its completion, with a cancellation error, so a caller waiting
    // for it is not left hanging.
    ASSERT_TRUE(first && !*first);
    EXPECT_EQ(first->error().reason, ImageLoadError::Reason::cancelled);
    ASSERT_TRUE(second && *second);
    // The two pictures differ in size, so 10 by 10 can only be the fast one and not the 30 by 30
    // one arriving late.
    EXPECT_EQ(view->image()->size(), (ui::CGSize{10, 10}));
    EXPECT_FALSE(f.cache->memoryStorage().isCached(slow));  // its transfer was stopped
}

TEST(ImageViewLoadingTest, CancellingOrLosingTheViewStopsTheLoad) {
    ImageLoaderFixture f;
    const std::string slow = "https://media.zova.app/slow.png";
    f.stub->stub(slow, foundation::StubURLProtocol::Response{200, {}, pngBytes({30, 30}), 5s, {}});

    auto view = ui::UIImageView::make();
    std::optional<RetrieveResult> cancelled;
    setImage(view, resource(slow), std::nullopt, f.options(), [&](RetrieveResult r) { cancelled = r; });
    // Comes before the clock has moved, so the five-second answer is still outstanding.
    cancelDownloadTask(*view);
    f.time.run(10s);
    ASSERT_TRUE(cancelled && !*cancelled);
    EXPECT_EQ(cancelled->error().reason, ImageLoadError::Reason::cancelled);
    // The view began without an image and got no placeholder, so it must still be empty once the
    // delay has passed.
    EXPECT_FALSE(view->image());

    // A view that goes away takes its load with it; nothing touches the freed view.
    f.stub->stub("https://media.zova.app/other.png",
                 foundation::StubURLProtocol::Response{200, {}, pngBytes({30, 30}), 5s, {}});
    std::optional<RetrieveResult> orphaned;
    auto doomed = ui::UIImageView::make();
    // Keeping the task in a variable shows that holding it does not keep the load going once the
    // view is gone.
    auto task = setImage(doomed, resource("https://media.zova.app/other.png"), std::nullopt, f.options(),
                         [&](RetrieveResult r) { orphaned = r; });
    // Gives up the test's only owning pointer. The load may not own the view itself, or the view
    // would live on and the cancellation expected below would not happen.
    doomed.reset();
    f.time.run(10s);
    ASSERT_TRUE(orphaned && !*orphaned);
    EXPECT_EQ(orphaned->error().reason, ImageLoadError::Reason::cancelled);
}

TEST(ImageViewLoadingTest, NoSourceShowsThePlaceholderAndReportsEmptySource) {
    ImageLoaderFixture f;
    // The view starts with an image, so finding none afterwards proves that the absent placeholder
    // replaced it.
    auto view = ui::UIImageView::make(*ui::UIImage::fromData(pngBytes({3, 3})));
    std::optional<RetrieveResult> result;
    setImage(view, nullptr, std::nullopt, f.options(), [&](RetrieveResult r) { result = r; });
    // Nothing has run the loop, so the completion must have been called inside `setImage`.
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error().reason, ImageLoadError::Reason::emptySource);
    EXPECT_FALSE(view->image());
    EXPECT_TRUE(f.stub->requests().empty());
}

TEST(ImageViewLoadingTest, KeepsTheCurrentImageWhileLoadingWhenAsked) {
    ImageLoaderFixture f;
    const std::string address = "https://media.zova.app/a.png";
    f.stub->stub(address, foundation::StubURLProtocol::Response{200, {}, pngBytes({30, 30}), 2s, {}});
    const auto current = *ui::UIImage::fromData(pngBytes({3, 3}));
    const auto placeholder = *ui::UIImage::fromData(pngBytes({2, 2}));
    for (const bool keep : {true, false}) {
        // Both caches are emptied in each round; otherwise the second round would find the first
        // one's picture and never pass through the loading state.
        f.cache->clearMemoryCache();
        f.cache->clearDiskCache();
        auto view = ui::UIImageView::make(current);
        auto options = f.options();
        options.keepCurrentImageWhileLoading = keep;
        setImage(view, resource(address), placeholder, options);
        // One second in, the two-second answer is still pending, so the view shows its loading
        // state. Two more seconds bring the clock to three and the picture has arrived.
        f.time.run(1s);
        EXPECT_EQ(view->image(), keep ? current : placeholder) << keep;
        f.time.run(2s);
        EXPECT_EQ(view->image()->size(), (ui::CGSize{30, 30})) << keep;
    }
}
