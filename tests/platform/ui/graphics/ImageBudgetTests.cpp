// Images whose declared size would drive memory or time: each is rasterised under the pixel
// budget (16 Mpx, 64 MB as ARGB32) wherever it reaches a bitmap, or refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "ui/CGContext.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"

using namespace ui;

namespace {

// The largest single allocation made on this thread while a probe is open: decoders take their
// pixel buffers with operator new, so a refused image shows here whether it was refused before or
// after its memory was taken.
thread_local std::size_t* openProbe = nullptr;

struct LargestAllocationProbe {
    std::size_t largest = 0;
    LargestAllocationProbe() { openProbe = &largest; }
    ~LargestAllocationProbe() { openProbe = nullptr; }
    LargestAllocationProbe(const LargestAllocationProbe&) = delete;
    LargestAllocationProbe& operator=(const LargestAllocationProbe&) = delete;
};

}  // namespace

void* operator new(std::size_t size) {
    if (openProbe && size > *openProbe) *openProbe = size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr std::size_t kBudget = 4096u * 4096u;

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBigEndian(foundation::Data& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void appendChunk(foundation::Data& out, const char* type, const std::vector<std::uint8_t>& body) {
    appendBigEndian(out, std::uint32_t(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    appendBigEndian(out, crc32(out.data() + start, out.size() - start));
}

// A well-formed PNG header claiming `width × height` RGBA pixels, followed by a few bytes of
// image data and the end: 68 bytes whatever the size it claims.
foundation::Data pngClaiming(std::uint32_t width, std::uint32_t height) {
    foundation::Data png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    for (std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(std::uint8_t(value >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", {0x78, 0xDA, 0x63, 0x60, 0x00, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01});
    appendChunk(png, "IEND", {});
    return png;
}

// 113 bytes declaring a 10900 × 10900 picture: rasterised whole, 475 MB at scale 1.
const std::string kHugeSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10900\" height=\"10900\">\n"
    "<rect width=\"10900\" height=\"10900\"/>\n</svg>";

// Under 1.5 KB: eight large blurs over a full-size filter region at 4000 × 4000.
std::string heavyBlurSvg() {
    std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="4000" height="4000"><defs>)svg"
                      R"svg(<filter id="f" x="-50%" y="-50%" width="200%" height="200%">)svg";
    for (int i = 0; i < 8; ++i)
        svg += R"svg(<feGaussianBlur stdDeviation=")svg" + std::to_string(40 + i) + R"svg(" result="b)svg" +
               std::to_string(i) + R"svg("/>)svg";
    svg += R"svg(</filter></defs>)svg";
    for (int i = 0; i < 8; ++i)
        svg += R"svg(<circle cx=")svg" + std::to_string(500 + 400 * i) +
               R"svg(" cy="2000" r="900" fill="#3a6" filter="url(#f)"/>)svg";
    return svg + "</svg>";
}

std::size_t pixelCount(const CGImage& image) { return image.width() * image.height(); }

}  // namespace

TEST(ImageBudget, VectorImagesRasteriseWithinTheBudgetKeepingTheirSizeAndAspect) {
    ASSERT_EQ(kHugeSvg.size(), 113u);
    auto huge = UIImage::fromData(foundation::dataFromString(kHugeSvg));
    ASSERT_TRUE(huge) << huge.error().localizedDescription;
    EXPECT_EQ(huge->size(), (CGSize{10900, 10900}));
    const auto raster = huge->cgImage();
    ASSERT_TRUE(raster);
    EXPECT_LE(pixelCount(*raster), kBudget);
    EXPECT_GE(pixelCount(*raster), kBudget * 9 / 10);  // scaled down, not to a token size
    EXPECT_EQ(raster->width(), raster->height());
    EXPECT_EQ(raster->pixel(raster->width() / 2, raster->height() / 2), CGColor::black());
}

TEST(ImageBudget, FilteredVectorImagesGetAFractionOfTheBudgetYetStaySharpWhenSmall) {
    const std::string blur = heavyBlurSvg();
    ASSERT_LT(blur.size(), 1500u);
    auto heavy = UIImage::fromData(foundation::dataFromString(blur));
    ASSERT_TRUE(heavy) << heavy.error().localizedDescription;
    const auto raster = heavy->cgImage();
    ASSERT_TRUE(raster);
    // Sixteen filter uses and primitives: far fewer pixels than the 16 Mpx of the plain budget.
    EXPECT_LE(pixelCount(*raster), 1024u * 1024u);
    EXPECT_GT(raster->pixel(raster->width() / 2, raster->height() / 2).alpha, 0.5);

    // Drawn into a full-size target, it goes through that small bitmap, scaled up.
    UIGraphicsImageRendererFormat format;
    format.scale = 1;
    const UIImage drawn = UIGraphicsImageRenderer(CGSize{4000, 4000}, format).image([&](auto& context) {
        heavy->draw(context.cgContext(), {0, 0, 4000, 4000});
    });
    ASSERT_TRUE(drawn.cgImage());
    EXPECT_EQ(drawn.cgImage()->width(), 4000u);
    EXPECT_GT(drawn.cgImage()->pixel(2000, 2000).alpha, 0.5);
    EXPECT_EQ(drawn.cgImage()->pixel(5, 5).alpha, 0);

    // An icon with a shadow keeps every pixel at its own size and scale.
    const char* icon = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24">)svg"
                       R"svg(<filter id="s"><feGaussianBlur stdDeviation="1"/></filter>)svg"
                       R"svg(<rect x="4" y="4" width="16" height="16" filter="url(#s)"/></svg>)svg";
    auto small = UIImage::fromData(foundation::dataFromString(icon), 3);
    ASSERT_TRUE(small);
    ASSERT_TRUE(small->cgImage());
    EXPECT_EQ(small->cgImage()->width(), 72u);
}

TEST(ImageBudget, BitmapsClaimingMoreThanTheyHoldOrTheBudgetAreRefused) {
    struct Case {
        const char* name;
        std::uint32_t width, height;
    };
    const Case cases[] = {
        {"8192 x 8192 in 68 bytes (over the budget)", 8192, 8192},
        {"4000 x 4000 in 68 bytes (within the budget, far too short for it)", 4000, 4000},
        {"16384 x 1000 in 68 bytes", 16384, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const foundation::Data png = pngClaiming(c.width, c.height);
        ASSERT_EQ(png.size(), 68u);
        LargestAllocationProbe probe;
        auto image = UIImage::fromData(png);
        ASSERT_FALSE(image.has_value());
        EXPECT_EQ(image.error().domain, kUIGraphicsErrorDomain);
        EXPECT_LT(probe.largest, 1024u * 1024u);  // refused before any pixel memory was taken
    }
}

TEST(ImageBudget, PhotosLargerThanTheBudgetDecodeSmallerAtTheirSizeInPoints) {
    // 5000 × 4000 = 20 Mpx: decoded at half size, shown at its full size.
    auto context = CGContext::bitmap(5000, 4000);
    ASSERT_TRUE(context);
    context->setFillColor(CGColor{1, 0, 0, 1});
    context->fill({0, 0, 2500, 4000});
    context->setFillColor(CGColor{0, 0, 1, 1});
    context->fill({2500, 0, 2500, 4000});
    const auto jpeg = UIImage(*context->makeImage(), 2).jpegData(0.8);
    ASSERT_TRUE(jpeg);
    auto photo = UIImage::fromData(*jpeg, 2);
    ASSERT_TRUE(photo) << photo.error().localizedDescription;
    EXPECT_EQ(photo->size(), (CGSize{2500, 2000}));
    const auto raster = photo->cgImage();
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->width(), 2500u);
    EXPECT_EQ(raster->height(), 2000u);
    EXPECT_DOUBLE_EQ(photo->scale(), 1);
    EXPECT_GT(raster->pixel(100, 1000).red, 0.9);
    EXPECT_GT(raster->pixel(2400, 1000).blue, 0.9);
}

TEST(ImageBudget, ImageRenderersBeyondTheBudgetDrawAtALowerScale) {
    UIGraphicsImageRendererFormat format;
    format.scale = 3;
    const UIImage image = UIGraphicsImageRenderer(CGSize{4000, 3000}, format).image([](auto& context) {
        context.cgContext().setFillColor(CGColor{0, 1, 0, 1});
        context.fill({0, 0, 4000, 3000});
    });
    EXPECT_EQ(image.size(), (CGSize{4000, 3000}));
    ASSERT_TRUE(image.cgImage());
    EXPECT_LE(pixelCount(*image.cgImage()), kBudget);
    EXPECT_NEAR(double(image.cgImage()->width()) / double(image.cgImage()->height()), 4.0 / 3.0, 0.01);
    EXPECT_EQ(image.cgImage()->pixel(10, 10), (CGColor{0, 1, 0, 1}));
}
