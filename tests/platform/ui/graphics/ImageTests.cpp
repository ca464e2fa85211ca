/*
 * Exercises images end to end: small pictures are drawn with the renderer, encoded, decoded again,
 * tinted, stretched or looked up by name, and single pixels of the result are then read back.
 * Failures are expected as empty results or errors in the graphics domain. The lookup tests write
 * their own files under the folder named by ZOVA_HOME and point UIImage at it before asking for a
 * name. That resources directory is a static setting which the tests do not put back, so each test
 * that writes files sets it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"

using namespace ui;

namespace {

// At scale 1 a point is a pixel, so the coordinates used for drawing are also the indices used for
// reading pixels.
UIGraphicsImageRendererFormat scaleOne() {
    UIGraphicsImageRendererFormat format;
    format.scale = 1;
    return format;
}

// A 4 × 4 image: left half red, right half half-transparent blue.
UIImage sampleImage() {
    // Columns 0 and 1 end up red and columns 2 and 3 blue. The blue is drawn over nothing, so its
    // alpha of 0.5 survives into the bitmap.
    return UIGraphicsImageRenderer(CGSize{4, 4}, scaleOne())
        .image([](UIGraphicsImageRendererContext& context) {
            context.cgContext().setFillColor(CGColor{1, 0, 0, 1});
            context.fill({0, 0, 2, 4});
            context.cgContext().setFillColor(CGColor{0, 0, 1, 0.5});
            context.fill({2, 0, 2, 4});
        });
}

// The image must have a bitmap, because the optional is dereferenced without a check.
CGColor pixelOf(const UIImage& image, std::size_t x, std::size_t y) { return image.cgImage()->pixel(x, y); }

void expectColor(const CGColor& actual, const CGColor& expected, double tolerance) {
    EXPECT_NEAR(actual.red, expected.red, tolerance);
    EXPECT_NEAR(actual.green, expected.green, tolerance);
    EXPECT_NEAR(actual.blue, expected.blue, tolerance);
    EXPECT_NEAR(actual.alpha, expected.alpha, tolerance);
}

// Reads a whole fixture as raw bytes. ZOVA_SOURCE_DIR must be set in the environment; a file that
// cannot be opened yields empty data, which the caller then meets as a decoding error.
foundation::Data fixture(const char* name) {
    const std::filesystem::path path =
        std::filesystem::path(std::getenv("ZOVA_SOURCE_DIR")) / "tests/platform/ui/graphics/fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    return foundation::Data(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The viewBox of 2 × 1 is shown at 20 × 10, ten points to a unit, so the green square covers the
// left half and the right half stays transparent.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 2 1">
  <rect x="0" y="0" width="1" height="1" fill="#00ff00"/></svg>)";

}  // namespace

TEST(UIImage, DecodesEachFormat) {
    const UIImage original = sampleImage();

    // Four pixels at scale 2 are two points, so the size halves while the pixel indices still run
    // to 3.
    auto png = UIImage::fromData(*original.pngData(), 2);
    ASSERT_TRUE(png) << png.error().localizedDescription;
    EXPECT_EQ(png->size(), (CGSize{2, 2}));
    EXPECT_EQ(png->scale(), 2);
    expectColor(pixelOf(*png, 0, 0), {1, 0, 0, 1}, 1.0 / 255);
    // An alpha of 0.5 falls between two 8-bit levels (127.5), so this needs a wider tolerance than
    // the solid red.
    expectColor(pixelOf(*png, 3, 3), {0, 0, 1, 0.5}, 2.0 / 255);

    auto jpeg = UIImage::fromData(*original.jpegData(0.9));
    ASSERT_TRUE(jpeg) << jpeg.error().localizedDescription;
    EXPECT_EQ(jpeg->size(), (CGSize{4, 4}));
    // JPEG is lossy and the picture tiny, so red is only required to dominate at the far left.
    EXPECT_GT(pixelOf(*jpeg, 0, 1).red, 0.8);
    EXPECT_EQ(pixelOf(*jpeg, 3, 1).alpha, 1);  // JPEG has no transparency

    auto webp = UIImage::fromData(fixture("red-blue-4x2.webp"));
    ASSERT_TRUE(webp) << webp.error().localizedDescription;
    EXPECT_EQ(webp->size(), (CGSize{4, 2}));
    expectColor(pixelOf(*webp, 0, 0), {1, 0, 0, 1}, 1.0 / 255);
    expectColor(pixelOf(*webp, 3, 1), {0, 0, 1, 128 / 255.0}, 2.0 / 255);

    auto svg = UIImage::fromData(foundation::dataFromString(kSvg), 2);
    ASSERT_TRUE(svg) << svg.error().localizedDescription;
    EXPECT_EQ(svg->size(), (CGSize{20, 10}));
    const auto raster = svg->cgImage();
    ASSERT_TRUE(raster);
    // Twenty points at scale 2 make 40 pixels, with green in columns 0 to 19: column 5 is inside
    // it and column 35 is clear.
    EXPECT_EQ(raster->width(), 40u);
    expectColor(raster->pixel(5, 10), {0, 1, 0, 1}, 1.0 / 255);
    EXPECT_EQ(raster->pixel(35, 10).alpha, 0);
}

TEST(UIImage, CorruptDataIsAnErrorNotACrash) {
    // The truncated rows are cut from properly encoded images, so they start out valid and fail
    // only when the data runs out.
    const foundation::Data png = *sampleImage().pngData();
    const foundation::Data jpeg = *sampleImage().jpegData(0.8);
    struct Case {
        const char* name;
        foundation::Data bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"text", foundation::dataFromString("hello, not an image")},
        {"png header only", foundation::Data(png.begin(), png.begin() + 8)},
        {"truncated png", foundation::Data(png.begin(), png.begin() + long(png.size() / 2))},
        {"jpeg start only", foundation::Data{0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10}},
        {"truncated jpeg", foundation::Data(jpeg.begin(), jpeg.begin() + 20)},
        {"webp header only", foundation::dataFromString("RIFF\x10\0\0\0WEBPVP8 ")},
        {"broken svg", foundation::dataFromString("<svg xmlns='http://www.w3.org/2000/svg'><rect")},
        {"svg without size", foundation::dataFromString("<svg xmlns='http://www.w3.org/2000/svg'/>")},
        {"png claiming 100000 x 100000 pixels", fixture("huge-declared-size.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto image = UIImage::fromData(c.bytes);
        // This leaves the whole test at the first input that decodes, since there is no error to
        // read from a successful result.
        ASSERT_FALSE(image.has_value());
        EXPECT_EQ(image.error().domain, kUIGraphicsErrorDomain);
        EXPECT_FALSE(image.error().localizedDescription.empty());
    }
    EXPECT_FALSE(UIImage::fromFile("/nonexistent/picture.png").has_value());
}

TEST(UIImage, TemplateImagesDrawInTheTint) {
    auto symbol = UIImage::systemName("checkmark");
    ASSERT_TRUE(symbol);
    EXPECT_TRUE(symbol->isSymbolImage());
    EXPECT_EQ(symbol->renderingMode(), UIImageRenderingMode::alwaysTemplate);

    // Draws into a fresh 24 × 24 bitmap, so that the only colour in it comes from the image and
    // its tint.
    auto drawn = [](const UIImage& image, std::optional<UIColor> tint) {
        return UIGraphicsImageRenderer(CGSize{24, 24}, scaleOne())
            .image([&](UIGraphicsImageRendererContext& context) {
                image.draw(context.cgContext(), {0, 0, 24, 24}, tint);
            });
    };
    // Counts the pixels that have the given colour and those that have another, each channel
    // within 0.05.
    auto coverage = [](const UIImage& image, const CGColor& colour) {
        int matching = 0, other = 0;
        for (std::size_t y = 0; y < 24; ++y)
            for (std::size_t x = 0; x < 24; ++x) {
                const CGColor p = image.cgImage()->pixel(x, y);
                // Less than half covered means background or the soft rim of a stroke, which is
                // left out of both counts.
                if (p.alpha < 0.5) continue;
                const bool same = std::abs(p.red - colour.red) < 0.05 &&
                                  std::abs(p.green - colour.green) < 0.05 &&
                                  std::abs(p.blue - colour.blue) < 0.05;
                (same ? matching : other)++;
            }
        return std::pair{matching, other};
    };
    const auto [red, notRed] = coverage(drawn(*symbol, UIColor::red()), {1, 0, 0, 1});
    // The lower bound proves that something was drawn at all; without it, a blank bitmap would
    // also pass the check for stray colours.
    EXPECT_GT(red, 20);
    EXPECT_EQ(notRed, 0);
    // Its own tint wins over the one the caller passes.
    const auto [green, notGreen] =
        coverage(drawn(symbol->withTintColor(UIColor::green()), UIColor::red()), {0, 1, 0, 1});
    EXPECT_GT(green, 20);
    EXPECT_EQ(notGreen, 0);
    // An original-mode image keeps its colours.
    const UIImage sample = sampleImage().withRenderingMode(UIImageRenderingMode::alwaysTemplate);
    EXPECT_EQ(sample.renderingMode(), UIImageRenderingMode::alwaysTemplate);
    // The 4 × 4 sample is enlarged six times, so pixel 2 comes from the red half and pixel 20 from
    // the blue one. As a template both turn green, and only their alpha of 1 and 0.5 is kept.
    const UIImage tinted = drawn(sample, UIColor::green());
    expectColor(tinted.cgImage()->pixel(2, 2), {0, 1, 0, 1}, 2.0 / 255);
    expectColor(tinted.cgImage()->pixel(20, 2), {0, 1, 0, 0.5}, 2.0 / 255);
    const UIImage original = drawn(sampleImage(), UIColor::green());
    expectColor(original.cgImage()->pixel(2, 2), {1, 0, 0, 1}, 2.0 / 255);
}

TEST(UIImage, NamedAssetsAndSymbolsResolveSafely) {
    for (const char* name :
         {"heart", "heart.fill", "chevron.backward", "chevron.right", "exclamationmark.icloud",
          "arrow.down.to.line.circle", "arrow.down.to.line.circle.fill", "stop.circle", "square.and.arrow.up",
          "checkmark", "xmark", "book.fill", "play.fill", "music.note", "face.smiling"}) {
        SCOPED_TRACE(name);
        auto symbol = UIImage::systemName(name);
        ASSERT_TRUE(symbol.has_value());
        // Finding the name is not enough: the symbol must also rasterise.
        EXPECT_TRUE(symbol->cgImage().has_value());
    }
    EXPECT_EQ(*UIImage::systemName("heart"), *UIImage::systemName("heart"));  // one image per name
    EXPECT_FALSE(UIImage::systemName("no.such.symbol"));
    // Names that climb out of the folder or start at the root must find nothing, just like unknown
    // names.
    EXPECT_FALSE(UIImage::systemName("../Images/x"));
    EXPECT_FALSE(UIImage::named("../../etc/passwd"));
    EXPECT_FALSE(UIImage::named("/etc/passwd"));
    EXPECT_FALSE(UIImage::named("missing_asset"));

    // Configuration: a bigger point size gives a bigger image.
    const auto small = *UIImage::systemName("heart", {.pointSize = 12});
    const auto large = *UIImage::systemName("heart", {.pointSize = 30, .weight = UIImageSymbolWeight::bold});
    EXPECT_LT(small.size().width, large.size().width);
    // Changing the configuration of an existing symbol must give the same size as asking for that
    // configuration from the start.
    EXPECT_EQ(small.withConfiguration({.pointSize = 30, .weight = UIImageSymbolWeight::bold}).size(),
              large.size());
}

TEST(UIImage, NamedAssetsLoadFromTheResourcesFolderAtTheirScale) {
    const auto folder = std::filesystem::path(std::getenv("ZOVA_HOME")) / "resources";
    std::filesystem::create_directories(folder / "Images");
    const foundation::Data png = *sampleImage().pngData();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the lookup reads it.
    std::ofstream(folder / "Images" / "dot@2x.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    UIImage::setResourcesDirectory(folder);
    // The name is given without suffix or extension. The @2x in the file name sets the scale to 2,
    // so the four pixels measure two points.
    auto image = UIImage::named("dot");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->scale(), 2);
    EXPECT_EQ(image->size(), (CGSize{2, 2}));
    EXPECT_EQ(*UIImage::named("dot"), *image);
}

// A link in the images folder may lead to another image of the folder, never out of it.
TEST(UIImage, NamedAssetsDoNotFollowLinksOutOfTheResources) {
    const auto home = std::filesystem::path(std::getenv("ZOVA_HOME"));
    const auto folder = home / "resources";
    std::filesystem::create_directories(folder / "Images" / "inner");
    const foundation::Data png = *sampleImage().pngData();
    // The same valid picture lies inside and outside the folder, so a refused lookup is due to
    // where the link leads and not to a missing or broken file.
    for (const auto& path : {home / "outside.png", folder / "Images" / "inner" / "dot.png"})
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // Creating a link throws if one of that name exists already, so ZOVA_HOME has to be a fresh
    // folder for each run.
    std::filesystem::create_symlink(home / "outside.png", folder / "Images" / "escape.png");
    std::filesystem::create_directory_symlink(home, folder / "Images" / "up");
    // A relative target is resolved from the folder that holds the link, so this one leads to
    // Images/inner/dot.png.
    std::filesystem::create_symlink("inner/dot.png", folder / "Images" / "alias.png");
    UIImage::setResourcesDirectory(folder);
    EXPECT_FALSE(UIImage::named("escape")) << "a link to a file outside";
    EXPECT_FALSE(UIImage::named("up/outside")) << "a linked folder outside";
    EXPECT_TRUE(UIImage::named("alias")) << "a link that stays inside";
    EXPECT_TRUE(UIImage::named("inner/dot"));
}

// A symbol's file is parsed once for each stroke weight and serves every size at that stroke.
TEST(UIImage, ShippedSymbolsAreListedAndParsedOncePerStroke) {
    const auto folder = std::filesystem::path(std::getenv("ZOVA_HOME")) / "resources";
    // This is a directory despite its name, so it must be left out of the listing, as must the
    // text file below.
    std::filesystem::create_directories(folder / "Symbols" / "folder.svg");
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
                            R"(<path d="M4 12h16" stroke="black"/></svg>)";
    for (const char* name : {"ring.svg", "dot.svg"}) std::ofstream(folder / "Symbols" / name) << svg;
    std::ofstream(folder / "Symbols" / "notes.txt") << "not a symbol";
    UIImage::setResourcesDirectory(folder);
    // The names come back sorted and without extension, although ring is written first. The
    // comparison is exact, so the folder may hold no other symbols.
    EXPECT_EQ(UIImage::shippedSymbolNames(), (std::vector<std::string>{"dot", "ring"}));

    const auto small = UIImage::systemName("dot", {.pointSize = 12});
    ASSERT_TRUE(small);
    // Overwriting the file makes the cache visible: from here on, a lookup can succeed only if it
    // uses what was parsed before.
    std::ofstream(folder / "Symbols" / "dot.svg") << "no longer a picture";
    const auto large = UIImage::systemName("dot", {.pointSize = 30, .scale = UIImageSymbolScale::large});
    ASSERT_TRUE(large) << "another size, the same stroke: the parsed file serves it";
    EXPECT_LT(small->size().width, large->size().width);
    EXPECT_TRUE(UIImage::systemName("dot", {.weight = UIImageSymbolWeight::regular}))
        << "the default weight strokes as regular";
    EXPECT_FALSE(UIImage::systemName("dot", {.weight = UIImageSymbolWeight::bold}))
        << "another stroke is parsed from the file, spoilt now";
}

TEST(UIImage, ResizableImagesKeepTheirCorners) {
    // 3 × 3: a red frame around a blue centre pixel.
    const UIImage framed = UIGraphicsImageRenderer(CGSize{3, 3}, scaleOne()).image([](auto& context) {
        context.cgContext().setFillColor(CGColor{1, 0, 0, 1});
        context.fill({0, 0, 3, 3});
        context.cgContext().setFillColor(CGColor{0, 0, 1, 1});
        context.fill({1, 1, 1, 1});
    });
    for (UIImageResizingMode mode : {UIImageResizingMode::stretch, UIImageResizingMode::tile}) {
        // Insets of 1 on each side leave the single blue pixel as the part that grows, by
        // stretching or by tiling.
        const UIImage resizable = framed.resizableImage({1, 1, 1, 1}, mode);
        const UIImage drawn = UIGraphicsImageRenderer(CGSize{30, 30}, scaleOne()).image([&](auto& context) {
            // Without this, smoothing would blend red and blue along the borders, and the pixels
            // checked there would have neither colour.
            context.cgContext().setInterpolationQuality(CGInterpolationQuality::none);
            resizable.draw(context.cgContext(), {0, 0, 30, 30});
        });
        // In 30 pixels the fixed edges take rows and columns 0 and 29, and the centre fills 1 to
        // 28. If the image were simply scaled, the frame would be ten pixels thick and (15, 1)
        // would be red.
        expectColor(drawn.cgImage()->pixel(0, 0), {1, 0, 0, 1}, 0.01);
        expectColor(drawn.cgImage()->pixel(15, 0), {1, 0, 0, 1}, 0.01);  // a one-pixel edge
        expectColor(drawn.cgImage()->pixel(15, 1), {0, 0, 1, 1}, 0.01);  // the centre fills the middle
        expectColor(drawn.cgImage()->pixel(28, 28), {0, 0, 1, 1}, 0.01);
        expectColor(drawn.cgImage()->pixel(29, 29), {1, 0, 0, 1}, 0.01);
    }
}

TEST(UIGraphicsImageRenderer, SizesScalesAndThumbnails) {
    UIGraphicsImageRendererFormat format;
    format.scale = 3;
    format.opaque = true;
    // Nothing is drawn, so the pixel checked below shows the starting background, which is black
    // for an opaque format.
    const UIImage image = UIGraphicsImageRenderer(CGSize{10, 5}, format).image([](auto&) {});
    EXPECT_EQ(image.size(), (CGSize{10, 5}));
    EXPECT_EQ(image.cgImage()->width(), 30u);
    EXPECT_EQ(image.cgImage()->pixel(1, 1), CGColor::black());
    // A side of zero leaves no pixels, so the result is an empty image, and an empty image has
    // nothing to encode as PNG.
    EXPECT_TRUE(UIGraphicsImageRenderer(CGSize{0, 5}).image([](auto&) {}).isEmpty());
    EXPECT_FALSE(UIImage().pngData().has_value());

    // The thumbnail fits inside the given size and keeps its shape: the smaller of 4 / 10 and 4 /
    // 5 is 0.4, which turns 10 × 5 into 4 × 2.
    const auto thumbnail = image.preparingThumbnail({4, 4});
    ASSERT_TRUE(thumbnail);
    EXPECT_NEAR(thumbnail->size().width, 4, 1e-9);
    EXPECT_NEAR(thumbnail->size().height, 2, 1e-9);
    EXPECT_FALSE(image.preparingThumbnail({0, 4}));
}
