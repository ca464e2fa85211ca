// Rendering checks against small reference PNGs in reference/. To regenerate them after an
// intended change, run the tests with ZOVA_UPDATE_REFERENCES=1; to look at what the tests
// draw, set ZOVA_RENDER_OUT to a folder and each render is written there as <name>.png.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ui/CGContext.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIBezierPath.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"
#include "ui/UIImage.hpp"

using namespace ui;

namespace {

// The test run has to supply ZOVA_SOURCE_DIR: the reference folder is found under it, with no
// default.
std::filesystem::path referenceFolder() {
    return std::filesystem::path(std::getenv("ZOVA_SOURCE_DIR")) / "tests/platform/ui/graphics/reference";
}

void writeFile(const std::filesystem::path& path, const foundation::Data& data) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

// Compares with the reference: at most 0.5 % of the pixels may differ by more than 8/255 in a
// channel (anti-aliasing and font rasteriser versions move edges a little, nothing more).
void expectMatchesReference(const UIImage& image, const std::string& name) {
    const foundation::Data png = *image.pngData();
    // Written before the comparison, so a render that then fails can still be looked at.
    if (const char* out = std::getenv("ZOVA_RENDER_OUT"))
        writeFile(std::filesystem::path(out) / (name + ".png"), png);
    const auto path = referenceFolder() / (name + ".png");
    // In update mode the render becomes the reference and nothing is compared, so a pass in this
    // mode says nothing about the drawing.
    if (std::getenv("ZOVA_UPDATE_REFERENCES")) {
        writeFile(path, png);
        return;
    }
    auto reference = UIImage::fromFile(path);
    ASSERT_TRUE(reference) << "missing reference " << path << "; run with ZOVA_UPDATE_REFERENCES=1";
    const CGImage actual = *image.cgImage(), expected = *reference->cgImage();
    // The loops below take their bounds from the actual image and index the reference with them,
    // so the sizes must agree first. A failed ASSERT leaves this function, not the calling test.
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    std::size_t differing = 0;
    for (std::size_t y = 0; y < actual.height(); ++y) {
        // Rows are found through each image's own bytesPerRow, as rows may be padded and the two
        // strides need not agree.
        const std::uint8_t* a = actual.data() + y * actual.bytesPerRow();
        const std::uint8_t* b = expected.data() + y * expected.bytesPerRow();
        for (std::size_t x = 0; x < actual.width(); ++x) {
            bool differs = false;
            // A gap of 8 passes and 9 counts. A pixel is counted once however many of its four
            // channels differ.
            for (int c = 0; c < 4; ++c) differs |= std::abs(int(a[x * 4 + c]) - int(b[x * 4 + c])) > 8;
            differing += differs;
        }
    }
    const double share = double(differing) / double(actual.width() * actual.height());
    // The limit itself fails: 160 × 100 points at scale 2 are 64,000 pixels, so 319 differing ones
    // pass and 320 do not.
    EXPECT_LT(share, 0.005) << name << ": " << differing << " pixels differ";
}

UIGraphicsImageRendererFormat scaleTwo() {
    UIGraphicsImageRendererFormat format;
    format.scale = 2;
    return format;
}

void drawShapes(CGContext& context) {
    context.setFillColor(UIColor::rgb(0x172042).cgColor());
    context.fill({0, 0, 160, 100});
    {
        // The saved state lasts as long as this block, which keeps the shadow off the gradient and
        // the wave drawn later.
        auto saved = context.savedGState();
        context.setShadow({0, 4}, 10, CGColor{0, 0, 0, 0.6});
        context.setFillColor(UIColor::rgb(0x5957E4).cgColor());
        context.addPath(UIBezierPath::roundedRect({16, 16, 60, 44}, 12).cgPath());
        context.fillPath();
    }
    {
        auto saved = context.savedGState();
        context.addPath(UIBezierPath::ovalIn({92, 12, 56, 56}).cgPath());
        // The clip cuts the gradient to the circle. The gradient runs between opposite corners of
        // the circle's box, so the middle colour (stop 0.5) falls on the centre, (120, 40), and
        // the pure end colours lie outside the circle.
        context.clip();
        const CGGradient gradient{
            {CGColor{1, 0.78, 0.2, 1}, CGColor{1, 0.22, 0.24, 1}, CGColor{0.34, 0.6, 0.7, 1}}, {0, 0.5, 1}};
        context.drawLinearGradient(gradient, {92, 12}, {148, 68});
    }
    UIBezierPath wave;
    wave.move({12, 84});
    wave.addCurve({148, 84}, {60, 60}, {100, 108});
    wave.lineWidth = 3;
    wave.lineCapStyle = CGLineCap::round;
    context.setStrokeColor(CGColor{1, 1, 1, 0.9});
    // Width and cap were set on the wave, so they have to reach the context before strokePath. The
    // round caps add 1.5 points at each end, still inside the 160-point canvas.
    wave.applyStrokeAttributes(context);
    context.addPath(wave.cgPath());
    context.strokePath();
}

void drawText(CGContext& context, CGPoint origin, CGFloat width) {
    NSMutableAttributedString text;
    const UIFontWeight weights[] = {UIFontWeight::thin, UIFontWeight::regular, UIFontWeight::semibold,
                                    UIFontWeight::black};
    const char* names[] = {"Thin breath", "Regular calm", "Semibold focus", "Black sleep 😴"};
    for (int i = 0; i < 4; ++i) {
        TextAttributes attributes;
        attributes.font = UIFont::systemFont(15, weights[i]);
        attributes.foregroundColor = UIColor::rgb(0xF1F1F1);
        // Each weight gets its own line; the last has no newline, so no empty line follows it.
        text.append(NSAttributedString(std::string(names[i]) + (i < 3 ? "\n" : ""), attributes));
    }
    TextAttributes accent;
    accent.foregroundColor = UIColor::rgb(0xFF383C);
    accent.strikethroughStyle = NSUnderlineStyle::single;
    // The search is case-sensitive and finds the word in the second line, bytes 20 to 23. The
    // accent sets no font, so the regular one stays under the new colour and the strikethrough.
    text.addAttributes(accent, text.range("calm"));
    TextLayout(text, {.width = width}).draw(context, origin);
}

void drawSymbols(CGContext& context, CGPoint origin) {
    const char* names[] = {"heart.fill",       "play.fill",    "arrow.down.to.line.circle",
                           "chevron.backward", "face.smiling", "music.note"};
    CGFloat x = origin.x;
    for (const char* name : names) {
        const UIImage symbol = *UIImage::systemName(name, {.pointSize = 20});
        symbol.draw(context, {{x, origin.y}, symbol.size()}, UIColor::rgb(0x8381F6));
        // Each step uses the symbol's own width, so a symbol that changes size also shifts those
        // after it, and the reference with them.
        x += symbol.size().width + 6;
    }
}

}  // namespace

TEST(Rendering, Shapes) {
    const UIImage image = UIGraphicsImageRenderer(CGSize{160, 100}, scaleTwo()).image([](auto& context) {
        drawShapes(context.cgContext());
    });
    expectMatchesReference(image, "shapes");
}

TEST(Rendering, TextInSeveralWeights) {
    const UIImage image = UIGraphicsImageRenderer(CGSize{160, 100}, scaleTwo()).image([](auto& context) {
        // The dark ground goes down first, as most of the text is nearly white. The text width of
        // 144 leaves 8 points on both sides.
        context.cgContext().setFillColor(UIColor::rgb(0x172042).cgColor());
        context.fill({0, 0, 160, 100});
        drawText(context.cgContext(), {8, 6}, 144);
    });
    expectMatchesReference(image, "text");
}

TEST(Rendering, Symbols) {
    const UIImage image = UIGraphicsImageRenderer(CGSize{170, 32}, scaleTwo()).image([](auto& context) {
        drawSymbols(context.cgContext(), {4, 4});
    });
    expectMatchesReference(image, "symbols");
}

// The sheet to look at: everything above on one phone-width canvas at scale 3.
TEST(Rendering, SampleSheet) {
    UIGraphicsImageRendererFormat format;
    format.scale = 3;
    const UIImage image = UIGraphicsImageRenderer(CGSize{390, 250}, format).image([](auto& context) {
        CGContext& cg = context.cgContext();
        cg.setFillColor(UIColor::rgb(0x151D3B).cgColor());
        cg.fill({0, 0, 390, 250});
        {
            auto saved = cg.savedGState();
            // drawShapes draws from (0, 0), so the origin is moved: its panel covers x 16 to 176
            // and y 16 to 116, level with the card on the right. Restoring the state puts the
            // origin back for the rest.
            cg.translateBy(16, 16);
            drawShapes(cg);
        }
        {
            auto saved = cg.savedGState();
            cg.setShadow({0, 6}, 16, CGColor{0, 0, 0, 0.5});
            cg.setFillColor(UIColor::rgb(0x292B5C).cgColor());
            cg.addPath(UIBezierPath::roundedRect({192, 16, 182, 100}, 16).cgPath());
            cg.fillPath();
        }
        // Drawn after the card's block has ended, so the text has no shadow; it spans x 204 to
        // 364, inside the card's 192 to 374.
        drawText(cg, {204, 22}, 160);
        drawSymbols(cg, {16, 136});
        TextAttributes caption;
        caption.font = UIFont::systemFont(13, UIFontWeight::medium);
        caption.foregroundColor = UIColor::white(1, 0.7);
        NSParagraphStyle centred;
        centred.alignment = NSTextAlignment::center;
        caption.paragraphStyle = centred;
        TextLayout(
            NSAttributedString("A long caption that wraps onto more than one line and then stops with an "
                               "ellipsis once it has used both of its lines",
                               caption),
            {.width = 358, .maximumNumberOfLines = 2, .lineBreakMode = NSLineBreakMode::byTruncatingTail})
            .draw(cg, {16, 180});
    });
    // 390 points × 3. The sheet has no reference image: this width is its one check, and the
    // picture is for the eye.
    EXPECT_EQ(image.cgImage()->width(), 1170u);
    if (const char* out = std::getenv("ZOVA_RENDER_OUT"))
        writeFile(std::filesystem::path(out) / "ui-sample.png", *image.pngData());
}
