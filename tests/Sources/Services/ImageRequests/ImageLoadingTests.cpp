/*
 * Checks how an image load into a view retries, fails, is cancelled and is cached by address. The
 * tests start loads with `setImage`, move the manual clock to the moments when retries are due,
 * and then compare the requests seen by the stub with the lines written to the diagnostics sink.
 * The shared fixture gives each test its own view, downloader and console.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageRequestsFixture.hpp"
#include "Services/ContentAPI/Domain/ContentDiagnostics.hpp"
#include "Services/ImageRequests/ImageUrlResource.hpp"
#include "Services/ImageRequests/ImageViewLoading.hpp"
#include "Services/ImageRequests/LoadImageRetryStrategy.hpp"
#include "imageloader/UIImageViewLoading.hpp"

using namespace zova;
using namespace zova::testing;
using namespace std::chrono_literals;

namespace {

// The address must parse, since the result is dereferenced without a check.
foundation::URL url(const std::string& address) { return *foundation::URL::make(address); }

struct Loading : ImageRequestsFixture {
    std::shared_ptr<imageloader::ImageDownloader> downloader = imageloader::ImageDownloader::make("loading");
    std::vector<std::string> console;
    std::shared_ptr<ui::UIImageView> view = ui::UIImageView::make();

    Loading() {
        route(downloader);
        // The sink is set through a static function and captures `this`, so it outlives the
        // fixture unless it is replaced. The destructor puts in one that does nothing, before
        // `console` is destroyed.
        ContentDiagnostics::setSink([this](std::string_view line) { console.emplace_back(line); });
    }
    ~Loading() {
        ContentDiagnostics::setSink([](std::string_view) {});
    }

    // Each call makes a new retry strategy, so two loads in one test share no strategy object.
    imageloader::ImageOptions options() const {
        imageloader::ImageOptions options;
        options.targetCache = cache;
        options.downloader = downloader;
        options.retryStrategy = std::make_shared<LoadImageRetryStrategy>();
        return options;
    }
};

}  // namespace

TEST(ImageUrlResourceTest, TheWholeAddressIsTheCacheKey) {
    const ImageUrlResource a(url("https://media.zova.app/a.png?w=100"));
    EXPECT_EQ(a.cacheKey(), "https://media.zova.app/a.png?w=100");
    EXPECT_EQ(a.downloadURL(), a.url);
    EXPECT_EQ(a.cacheKey(), ImageUrlResource(url("https://media.zova.app/a.png?w=100")).cacheKey());
    // The query is part of the key: the same picture at w=100 and w=200 takes two cache entries.
    EXPECT_NE(a.cacheKey(), ImageUrlResource(url("https://media.zova.app/a.png?w=200")).cacheKey());
    EXPECT_NE(a.cacheKey(), ImageUrlResource(url("https://media.zova.app/a.png")).cacheKey());
}

TEST(LoadImageRetryStrategyTest, RetriesWithBackOffLogsEachFailureAndGivesUp) {
    Loading f;
    f.stub->stub("https://media.zova.app/down.png", 500, "down");
    std::optional<imageloader::RetrieveResult> result;
    setImage(f.view, url("https://media.zova.app/down.png"), f.options(),
             [&](imageloader::RetrieveResult r) { result = std::move(r); });
    // The waits double: 1, 2, 4 and 8 s after each failure. The fifth attempt is due at 15 s, so a
    // stop at 14 s catches the load while it is still waiting and has reported nothing.
    f.time.run(14s);
    EXPECT_EQ(f.stub->requests().size(), 4u);  // at 0, 1, 3 and 7 s
    EXPECT_FALSE(result);
    f.time.run(2s);
    EXPECT_EQ(f.stub->requests().size(), 5u);  // and the last at 15 s
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error().statusCode, 500);

    // Five attempts give five lines numbered 0 to 4, so the last failure is logged too, although
    // no retry follows it.
    ASSERT_EQ(f.console.size(), 5u);
    for (std::size_t i = 0; i < f.console.size(); ++i)
        EXPECT_EQ(f.console[i], "!!! - downloadImage retry " + std::to_string(i) + " - !!!\n" +
                                    result->error().localizedDescription());
}

TEST(LoadImageRetryStrategyTest, AClientErrorIsFinalAtOnce) {
    Loading f;
    f.stub->stub("https://media.zova.app/gone.png", 404, "gone");
    std::optional<imageloader::RetrieveResult> result;
    setImage(f.view, url("https://media.zova.app/gone.png"), f.options(),
             [&](imageloader::RetrieveResult r) { result = std::move(r); });
    // Far beyond the 15 s that a full series of retries takes, so a single request proves that
    // none was scheduled.
    f.time.run(60s);
    EXPECT_EQ(f.stub->requests().size(), 1u);
    EXPECT_EQ(f.console.size(), 1u);
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error().statusCode, 404);
}

TEST(ImageViewLoadingTest, AbsentAddressReportsAnEmptySource) {
    Loading f;
    std::optional<imageloader::RetrieveResult> result;
    setImage(f.view, std::nullopt, f.options(),
             [&](imageloader::RetrieveResult r) { result = std::move(r); });
    // No time is run here: the completion must have been called before `setImage` returned.
    ASSERT_TRUE(result && !*result);
    EXPECT_EQ(result->error().reason, imageloader::ImageLoadError::Reason::emptySource);
    EXPECT_TRUE(f.stub->requests().empty());
}

TEST(ImageViewLoadingTest, ResetCancelsTheRunningLoadAndClearsTheImage) {
    Loading f;
    f.servePNG("https://media.zova.app/a.png");
    std::optional<imageloader::RetrieveResult> shown;
    setImage(f.view, url("https://media.zova.app/a.png"), f.options(), [&](auto r) { shown = std::move(r); });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return shown.has_value(); }));
    // An image has to be in the view first, otherwise the check for a cleared view at the end
    // would prove nothing.
    ASSERT_TRUE(*shown && f.view->image());

    f.stub->stub("https://media.zova.app/failing.png", 503, "busy");
    std::optional<imageloader::RetrieveResult> reset;
    setImage(f.view, url("https://media.zova.app/failing.png"), f.options(),
             [&](auto r) { reset = std::move(r); });
    // Attempts at 0 and 1 s have failed by now and the next is due at 3 s, so the reset falls into
    // a wait between two attempts.
    f.time.run(2s);
    resetImage(f.view);
    // Runs past every retry still due; a load that went on would show up as more than three
    // requests.
    f.time.run(60s);
    ASSERT_TRUE(reset && !*reset);
    // The completion is still called after a reset, with the cancellation as its reason and not
    // the 503 of the last attempt.
    EXPECT_EQ(reset->error().reason, imageloader::ImageLoadError::Reason::cancelled);
    EXPECT_FALSE(f.view->image());
    EXPECT_EQ(imageloader::currentTask(*f.view), nullptr);
    EXPECT_EQ(f.stub->requests().size(), 3u);  // the first image, then the failing one at 0 and 1 s
}
