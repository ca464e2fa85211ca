/*
 * Checks how a Figma link becomes an image request, how the answers become a FigmaState, and when
 * the overlay view starts loading. The first two tests work on strings and requests alone. The
 * later ones go through the Loading fixture, whose session carries a stub protocol, so answers are
 * registered under an exact URL before the load and the stub's request count shows what went out.
 * A load takes two steps: a JSON answer maps the node to an image address, and that address is
 * then fetched.
 */
#include <gtest/gtest.h>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/DesignOverlay/FigmaOverlay.hpp"
#include "declarative/UIHostingController.hpp"
#include "foundation/StubURLProtocol.hpp"
#include "foundation/URLSessionConfiguration.hpp"

namespace zova {
namespace {

// The file identifier needs a /file/ path with a further component after it: /design/ gives the
// node alone, and /file/AbC123 gives nothing. A caller must therefore expect a node without a
// file. Passing "figma.com" accepts the www host too, while another host leaves both parts empty.
TEST(DesignOverlayTest, LinksGiveFileAndNode) {
    struct Case {
        const char* link;
        const char* file;
        const char* node;
    };
    const Case cases[] = {
        {"https://www.figma.com/file/AbC123/Screens?node-id=1-2", "AbC123", "1-2"},
        {"https://figma.com/file/AbC123/Screens/extra/more?node-id=7", "AbC123", "7"},
        {"https://www.figma.com/design/AbC123/Screens?node-id=1-2", "", "1-2"},
        {"https://www.figma.com/file/AbC123", "", ""},
        {"https://elsewhere.example/file/AbC123/Screens?node-id=1-2", "", ""},
        {"not a link", "", ""},
    };
    for (const auto& c : cases) {
        auto [file, node] = FigmaImageLoader::parse(c.link, "figma.com");
        EXPECT_EQ(file, c.file) << c.link;
        EXPECT_EQ(node, c.node) << c.link;
    }
}

TEST(DesignOverlayTest, TheRequestEncodesItsIdentifiersAndCarriesTheToken) {
    FigmaImageLoader loader({}, foundation::URLSession::shared());
    FigmaComponent component{"AbC123", "1:2", "token-value"};
    // The scale is cut to a whole number and raised to at least 1: 2.9 asks for 2, and 0.5, which
    // would be cut to 0, asks for 1.
    const std::pair<double, const char*> scales[] = {{3, "3"}, {1.5, "1"}, {0.5, "1"}, {2.9, "2"}};
    for (auto [scale, written] : scales) {
        auto request = loader.makeImageRequest(component, scale);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->url.absoluteString(),
                  std::string("https://api.figma.com/v1/images/AbC123?ids=1:2&format=png&scale=") + written);
        EXPECT_EQ(request->value("X-Figma-Token"), "token-value");
        EXPECT_EQ(request->value("Content-Type"), "application/json");
    }
    // A file identifier cannot leave the path or add to the query.
    auto odd = loader.makeImageRequest({"../x?ids=9&y", "1:2&scale=9", ""}, 1);
    ASSERT_TRUE(odd);
    // Path and query are encoded differently. In the path "/" and "?" are escaped while "=" and
    // "&" stay; in the ids value "&" and "=" are escaped while ":" stays. The added scale=9 thus
    // remains part of ids, and the scale asked for is still 1.
    EXPECT_EQ(odd->url.absoluteString(),
              "https://api.figma.com/v1/images/..%2Fx%3Fids=9&y?ids=1:2%26scale%3D9&format=png&scale=1");
    // Only https is asked.
    FigmaImageLoader plain({.apiHost = "http://api.figma.com"}, foundation::URLSession::shared());
    EXPECT_EQ(plain.makeImageRequest(component, 1).error(),
              "Could not construct Figma Image request URL for file: AbC123, node: 1:2");
    // Cache keys and file names: identifiers never make a path.
    EXPECT_EQ(FigmaImageLoader::cacheKey(component), "AbC123_1_2");
    EXPECT_EQ(FigmaImageLoader::fileName(component), "AbC123_1_2.png");
    // The plain name above keeps its letters and swaps the colon for an underscore. This file
    // identifier holds separators, so the name becomes 64 characters plus the four of the ending.
    auto hashed = FigmaImageLoader::fileName({"../../etc", "1:2", ""});
    EXPECT_EQ(hashed.size(), 64u + 4u);
    EXPECT_EQ(hashed.find('/'), std::string::npos);
}

// Images stay for the whole process, so each test asks for a file of its own.
struct Loading {
    kittest::KitFixture f;
    std::shared_ptr<foundation::StubURLProtocol> stub = foundation::StubURLProtocol::make();
    std::shared_ptr<FigmaImageLoader> loader;
    std::string file;
    std::string api;

    explicit Loading(std::string fileID) : file(std::move(fileID)) {
        // The node is fixed as 3:4 here, so a test has to load that node for the stub to match.
        api = "https://api.figma.com/v1/images/" + file + "?ids=3:4&format=png&scale=";
        auto configuration = foundation::URLSessionConfiguration::defaultConfiguration();
        configuration.protocolClasses.push_back(stub);
        loader =
            std::make_shared<FigmaImageLoader>(FigmaSettings{}, foundation::URLSession::make(configuration));
        // The stubbed address must end in the same digits the loader writes, a whole number of at
        // least 1, for example scale=3 on a 3x screen.
        api += std::to_string(std::max(1, int(ui::UIScreen::main()->scale())));
    }
    // Turns the callback into a return value by running the main run loop until the answer is
    // there, whether it comes at once or later. After 10 seconds without an answer the result is a
    // default FigmaState.
    FigmaState load(const FigmaComponent& component) {
        std::optional<FigmaState> state;
        loader->load(component, [&](FigmaState answer) { state = std::move(answer); });
        foundation::RunLoop::main().runUntil([&] { return state.has_value(); }, std::chrono::seconds(10));
        return state.value_or(FigmaState{});
    }
};

TEST(DesignOverlayTest, AnImageIsFetchedOnceAndKeptForTheProcess) {
    Loading l("Kept");
    // The body has to be a real PNG because the loader decodes it; other bytes end in the
    // corrupted-data text.
    auto png = l.f.window->renderedImage(1).pngData();
    ASSERT_TRUE(png);
    l.stub->stub(l.api, 200, R"({"images":{"3:4":"https://images.example/render.png"}})");
    foundation::StubURLProtocol::Response image;
    image.body = *png;
    l.stub->stub("https://images.example/render.png", image);
    FigmaComponent component{l.file, "3:4", "t"};
    auto first = l.load(component);
    EXPECT_TRUE(first.image);
    EXPECT_FALSE(first.error) << first.error.value_or("");
    EXPECT_FALSE(first.isLoading);
    auto second = l.load(component);
    EXPECT_TRUE(second.image);
    // One request fetched the JSON and one the picture.
    EXPECT_EQ(l.stub->requests().size(), 2u) << "the second load is answered from memory";
}

TEST(DesignOverlayTest, FailuresBecomeReadableTexts) {
    Loading l("Failing");
    l.stub->stub(l.api, 403, R"({"status":403,"err":"Invalid token"})");
    auto refused = l.load({l.file, "3:4", "t"});
    EXPECT_FALSE(refused.image);
    // The text tells of decoding: the body has no "images" key, so it names the key, quotes the
    // body and ends with the path.
    EXPECT_EQ(refused.error,
              "Key \"images\" not found, \n{\"status\":403,\"err\":\"Invalid token\"}\n at .images");
    // An image address that is not https is not fetched.
    l.stub->stub(l.api, 200, R"({"images":{"3:4":"http://images.example/render.png"}})");
    auto insecure = l.load({l.file, "3:4", "t"});
    EXPECT_TRUE(insecure.error);
    // One request belongs to the refused load and one to this load. It also shows that a failure
    // is not kept, since the same component was asked for again.
    EXPECT_EQ(l.stub->requests().size(), 2u);
    // An answer that is no image.
    l.stub->stub(l.api, 200, R"({"images":{"3:4":"https://images.example/broken.png"}})");
    l.stub->stub("https://images.example/broken.png", 200, "not an image");
    EXPECT_EQ(l.load({l.file, "3:4", "t"}).error, "Data corrupted, .images.3:4");
}

TEST(DesignOverlayTest, TheViewLoadsWhenItAppearsAndTheOverlayStartsTransparent) {
    Loading l("Shown");
    l.stub->stub(l.api, 500, "{}");
    // Links write the node as 3-4 while the request needs 3:4, so FigmaView converts it.
    auto overlay = FigmaOverlay{[] { return declarative::View(); }, FigmaView(l.file, "3-4", "t", l.loader)};
    EXPECT_EQ(overlay.design.component.nodeID, "3:4");
    EXPECT_EQ(overlay.opacity.get(), 0);
    auto host = declarative::UIHostingController::make(declarative::View(overlay));
    host->view()->setFrame(l.f.root()->bounds());
    l.f.root()->addSubview(host->view());
    l.f.settle();
    // The view is in the window by now, and its request may still take a moment. It goes out
    // although the opacity is 0, and the {} answer names no picture that could cause a second one.
    foundation::RunLoop::main().runUntil([&] { return !l.stub->requests().empty(); },
                                         std::chrono::seconds(5));
    EXPECT_EQ(l.stub->requests().size(), 1u);
}

}  // namespace
}  // namespace zova
