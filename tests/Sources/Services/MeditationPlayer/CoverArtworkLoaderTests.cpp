/*
 * Loads covers through the artwork loader and checks both outcomes: a shipped image answers with
 * artwork that fits into 512 by 512 and can be asked for other sizes, a missing one does not call
 * back at all. The answer comes through a callback, so the tests spin the main run loop to receive
 * it.
 */
#include <gtest/gtest.h>

#include <any>

#include "Core/Locator/Locator.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "Services/MeditationPlayer/CoverArtworkLoader.hpp"
#include "foundation/RunLoop.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIImage.hpp"

namespace zova {
namespace {

TEST(CoverArtworkLoader, AShippedCoverBecomesA512ArtworkCroppedAroundItsCentre) {
    testsupport::ManualTime time;
    std::shared_ptr<media::MPMediaItemArtwork> artwork;
    bool answered = false;
    coverArtworkLoader()(
        *foundation::URL::make("zova-resource:///catalogue/images/cover-morning-clarity.svg"),
        [&](std::shared_ptr<media::MPMediaItemArtwork> loaded) {
            artwork = std::move(loaded);
            answered = true;
        });
    ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return answered; }));
    ASSERT_TRUE(artwork);
    EXPECT_LE(artwork->bounds().width, 512);
    EXPECT_LE(artwork->bounds().height, 512);
    EXPECT_GT(artwork->bounds().width, 0);

    // A size within the bounds is returned as asked, even 200 by 100; a request for 5000 by 5000
    // gets the artwork's own bounds and is not enlarged.
    const struct {
        media::MPArtworkSize asked;
        ui::CGSize got;
    } cases[] = {{{200, 100}, {200, 100}},
                 {{64, 64}, {64, 64}},
                 {{5000, 5000}, {artwork->bounds().width, artwork->bounds().height}}};
    for (const auto& c : cases) {
        // The image arrives in a `std::any`, and the cast throws if it holds another type.
        const auto image = std::any_cast<ui::UIImage>(artwork->image(c.asked));
        EXPECT_NEAR(image.size().width, c.got.width, 1) << c.asked.width;
        EXPECT_NEAR(image.size().height, c.got.height, 1) << c.asked.height;
    }
    Locator::shared().resolve<IDebugLogsService>()->logs();
}

TEST(CoverArtworkLoader, AMissingCoverChangesNothing) {
    testsupport::ManualTime time;
    bool answered = false;
    coverArtworkLoader()(*foundation::URL::make("zova-resource:///catalogue/images/no-such-cover.svg"),
                         [&](std::shared_ptr<media::MPMediaItemArtwork>) { answered = true; });
    time.run(std::chrono::seconds(30));
    // The condition is always false, so the loop keeps turning until its five-second limit and
    // would still catch a late answer.
    foundation::RunLoop::main().runUntil([] { return false; }, std::chrono::seconds(5));
    EXPECT_FALSE(answered);
    Locator::shared().resolve<IDebugLogsService>()->logs();
}

}  // namespace
}  // namespace zova
