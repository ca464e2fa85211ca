// A story's images are prepared as the story app takes them, even though this desktop never opens
// it: the sticker's corners, the 720 × 1280 canvas, the watermark by language, the event only
// once the images are ready and only while the share screen lives; nothing without its pieces.
#include <gtest/gtest.h>

#include <map>

#include "../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/UserStories/16.Share/Presenter/SharePresenter.hpp"
#include "Presentation/UserStories/16.Share/Presenter/StoryImages.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

namespace zova {
namespace {

using Events = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;

// Draws an image that is opaque white over its whole area, so a transparent pixel found later
// comes from what was done to the image, not from its content. The size is in points and the scale
// multiplies it into pixels: 300 × 300 at scale 3 has a bitmap of 900 × 900.
ui::UIImage solid(ui::CGSize size, ui::CGFloat scale = 1) {
    ui::UIGraphicsImageRendererFormat format;
    format.scale = scale;
    return ui::UIGraphicsImageRenderer(size, format).image([&](ui::UIGraphicsImageRendererContext& context) {
        context.cgContext().setFillColor(ui::UIColor::white());
        context.fill({{0, 0}, size});
    });
}

// The radius is the shorter side divided by twelve: 300 / 12 = 25, 120 / 12 = 10, 60 / 12 = 5. The
// second case is shorter in height and the third in width, so reading one fixed side would fail
// one of them.
TEST(StoryImagesTest, TheStickerIsRoundedByATwelfthOfItsShorterSideAtItsOwnSizeAndScale) {
    struct Case {
        ui::CGSize size;
        ui::CGFloat radius;
    };
    for (const auto& c : {Case{{300, 300}, 25}, Case{{240, 120}, 10}, Case{{60, 600}, 5}}) {
        SCOPED_TRACE(c.size.width);
        EXPECT_DOUBLE_EQ(StoryImages::stickerCornerRadius(c.size), c.radius);
        // Scale 2 differs from the helper's default of 1, so a result redrawn at scale 1 would be
        // noticed by the scale check below.
        const auto rounded = StoryImages::roundedSticker(solid(c.size, 2));
        EXPECT_EQ(rounded.size(), c.size);
        EXPECT_EQ(rounded.scale(), 2);
        const auto bitmap = *rounded.cgImage();
        EXPECT_EQ(bitmap.pixel(0, 0).alpha, 0) << "the corner is cut away";
        // The middle of the top edge lies outside both corner arcs. For the 300-point sticker the
        // bitmap is 600 pixels wide, the arc takes the first 50 and this pixel is number 300.
        EXPECT_EQ(bitmap.pixel(bitmap.width() / 2, 0).alpha, 1) << "the edge between the corners stays";
        EXPECT_EQ(bitmap.pixel(bitmap.width() / 2, bitmap.height() / 2).alpha, 1);
    }
}

// A square, a wide and a tall picture each need a different side to decide the scale. To cover 720
// × 1280, the 2000 × 500 picture must grow by 1280 / 500 = 2.56 and the 30 × 900 one by 720 / 30 =
// 24; a scale taken from the other side would leave part of the canvas bare.
TEST(StoryImagesTest, TheBackgroundCoversTheCanvasWhateverItsShape) {
    for (const auto size : {ui::CGSize{1000, 1000}, ui::CGSize{2000, 500}, ui::CGSize{30, 900}}) {
        SCOPED_TRACE(size.width);
        const auto canvas = StoryImages::background(solid(size), std::nullopt);
        ASSERT_TRUE(canvas);
        EXPECT_EQ(canvas->size(), StoryImages::canvasSize);
        const auto bitmap = *canvas->cgImage();
        // Bare strips would run along a pair of opposite edges and so reach the corners, which is
        // why three corners are enough to look at.
        for (const auto& [x, y] : {std::pair<std::size_t, std::size_t>{0, 0},
                                   {bitmap.width() - 1, bitmap.height() - 1},
                                   {0, bitmap.height() - 1}})
            EXPECT_EQ(bitmap.pixel(x, y).alpha, 1) << "the picture reaches every edge";
    }
    // A picture of zero size gives no ratio to scale by, so the result is an empty optional rather
    // than a blank canvas.
    EXPECT_FALSE(StoryImages::background(ui::UIImage(), std::nullopt)) << "a picture without area";
}

// Stands in for the real router and keeps what it is handed. It answers that stories can be
// opened, so the presenter is not stopped by that question. In each recorded pair the sticker
// comes first and the background second.
struct OpeningRouter : IShareRouter {
    std::vector<std::pair<foundation::Data, foundation::Data>> stories;
    std::vector<std::string> alerts;
    void share(const ui::UIImage&, std::optional<ui::CGRect>, Completion) override {}
    bool canOpenStories(const foundation::URL&) const override { return true; }
    void shareToInstagramStories(const foundation::Data& sticker, const foundation::Data& background,
                                 const foundation::URL&) override {
        stories.emplace_back(sticker, background);
    }
    // Alerts are kept so that a test can prove a story ended without one.
    void showAlert(const std::string&, const std::string& message) override { alerts.push_back(message); }
};

// Plays the screen behind the share screen, which supplies the background for a quote's story. It
// has no image until a test sets one.
struct Backdrop : ISharePresenterDelegate {
    std::optional<ui::UIImage> image;
    std::optional<ui::UIImage> storyBackgroundImage() override { return image; }
};

// Holds everything a presenter is built from, so a test can change the language or the backdrop
// and read the outcome from the router and the events. The closures given to the presenter capture
// this fixture and write into it, so a presenter must not be called after the fixture is gone.
struct StoryFixture : ::testing::Test {
    kittest::KitFixture kit;
    std::shared_ptr<OpeningRouter> router = std::make_shared<OpeningRouter>();
    std::shared_ptr<Backdrop> backdrop = std::make_shared<Backdrop>();
    Events events;
    Language language = Language::english;

    std::shared_ptr<SharePresenter> presenter(ShareState state) {
        SharePresenter::Dependencies dependencies;
        dependencies.track = [this](const std::string& event, const auto& properties) {
            events.emplace_back(event, properties);
        };
        dependencies.storyURL = foundation::URL::make("instagram-stories://share?source_application=z");
        dependencies.storyContentURL = foundation::URL::make("https://www.instagram.com/zova.app/");
        // The language is read through a closure at the time of the call, so it is the fixture's
        // current value that counts and not the one at construction.
        dependencies.currentLanguage = [this] { return language; };
        // Both queues are the main queue. The preparation and the hand-over therefore wait until
        // the kit runs that queue, which lets a test look at the state, or drop the presenter,
        // between the request and the work.
        dependencies.background = foundation::DispatchQueue::main();
        dependencies.main = foundation::DispatchQueue::main();
        return std::make_shared<SharePresenter>(std::move(state), router, backdrop, std::move(dependencies));
    }
    // A session with a picture address. The tests hand the loaded picture to the presenter
    // themselves, so the address only fills the model.
    static ShareState session() {
        return ShareState{
            ShareState::Meditation{{*foundation::URL::make("https://x.org/c.png"), "T", {}, {}, {}}}};
    }
    static ShareState quote() {
        return ShareState{ShareState::Quote{{foundation::URL::make("https://x.org/q.png")}}};
    }
};

TEST_F(StoryFixture, ASessionStoryIsItsSnapshotOverItsPictureOnTheCanvasSentOnceReady) {
    auto share = presenter(session());
    // The first image is the session's picture, which becomes the background; the second is the
    // snapshot of the card, which becomes the sticker.
    share->shareToInstagram({solid({400, 400}), solid({300, 300}, 3)});
    EXPECT_TRUE(events.empty()) << "nothing is sent before the images are ready";
    kit.settle();
    ASSERT_EQ(router->stories.size(), 1u);
    // Encoded image data holds pixels, so the scale has to be given again when decoding: the 900
    // pixels of the snapshot at scale 3 become 300 points.
    const auto sticker = ui::UIImage::fromData(router->stories[0].first, 3);
    const auto background = ui::UIImage::fromData(router->stories[0].second, 3);
    ASSERT_TRUE(sticker && background);
    EXPECT_EQ(sticker->size(), (ui::CGSize{300, 300}));
    EXPECT_EQ(sticker->cgImage()->pixel(0, 0).alpha, 0) << "rounded";
    // Only the proportion is compared, because the decoding scale divides both sides alike and
    // drops out of the ratio.
    EXPECT_EQ(background->size().width / background->size().height, 720.0 / 1280.0);
    EXPECT_EQ(events, (Events{{"sharing_send", {{"method", "instagram"}}}}));
}

TEST_F(StoryFixture, TheWatermarkFollowsTheAppLanguage) {
    // Both watermarks must load first. If neither could be found, the English and German
    // backgrounds would be equal for the wrong reason.
    ASSERT_TRUE(ui::UIImage::named(SharePresenter::watermarkName));
    ASSERT_TRUE(ui::UIImage::named(SharePresenter::russianWatermarkName));
    std::map<Language, foundation::Data> backgrounds;
    // German stands for a language without a watermark of its own and is expected to get the same
    // one as English.
    for (const auto each : {Language::english, Language::russian, Language::german}) {
        language = each;
        router->stories.clear();
        auto share = presenter(session());
        // The pictures are the same in each round, so a difference between the encoded backgrounds
        // can only come from the language.
        share->shareToInstagram({solid({400, 400}), solid({300, 300})});
        kit.settle();
        ASSERT_EQ(router->stories.size(), 1u);
        backgrounds[each] = router->stories[0].second;
    }
    EXPECT_NE(backgrounds[Language::russian], backgrounds[Language::english]);
    EXPECT_EQ(backgrounds[Language::german], backgrounds[Language::english]);
}

TEST_F(StoryFixture, AStoryWithoutItsPiecesOrItsScreenEndsSilently) {
    struct Case {
        const char* name;
        bool quote, picture, snapshot, backdrop, keepScreen;
    };
    // A quote is sent without a snapshot and depends on the backdrop, while a card depends on its
    // picture and its snapshot. The last row has all its pieces and differs only in that the
    // screen goes away.
    const Case cases[] = {
        {"a quote over the overview's background", true, true, false, true, true},
        {"a quote without the overview's background", true, true, false, false, true},
        {"a card whose picture has not loaded", false, false, true, true, true},
        {"a card without a snapshot", false, true, false, true, true},
        {"the share screen closed while the images were prepared", false, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        router->stories.clear();
        events.clear();
        backdrop->image = c.backdrop ? std::optional(solid({390, 844})) : std::nullopt;
        auto share = presenter(c.quote ? quote() : session());
        share->shareToInstagram({c.picture ? std::optional(solid({200, 300})) : std::nullopt,
                                 c.snapshot ? std::optional(solid({300, 300})) : std::nullopt});
        // This releases the test's only reference after the request and before the queue runs.
        // Work that kept the presenter alive would still send the story and fail the last case.
        if (!c.keepScreen) share.reset();
        kit.settle();
        // The event has to follow the same condition as the story, so that no send is counted when
        // nothing was handed over.
        const bool sent = c.quote ? c.backdrop : c.picture && c.snapshot && c.keepScreen;
        EXPECT_EQ(router->stories.size(), sent ? 1u : 0u);
        EXPECT_EQ(events.size(), sent ? 1u : 0u);
        EXPECT_TRUE(router->alerts.empty());
    }
}

}  // namespace
}  // namespace zova
