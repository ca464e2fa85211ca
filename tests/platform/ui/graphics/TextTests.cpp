/*
 * Checks fonts, text measuring, line layout, hit testing and the editing of attributed strings.
 * Text goes from a string and its attributes into a measuring call or a TextLayout, and the
 * results are mostly held against each other (wider, taller, equal within a tolerance) rather than
 * against fixed sizes, so small changes in the font's metrics pass. Two tests also render: one
 * looks for the emoji's colour, the other compares two renders byte for byte. The tests keep no
 * state for one another, but the editing ones change one string step by step, so their ranges
 * depend on the edits before them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/FatalError.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/TextLayout.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIGraphicsImageRenderer.hpp"

using namespace ui;

namespace {

// Sets the font and nothing else. Tests rely on that: a colour or paragraph style found later must
// have been added by the test itself.
TextAttributes body(CGFloat size = 17, UIFontWeight weight = UIFontWeight::regular) {
    TextAttributes attributes;
    attributes.font = UIFont::systemFont(size, weight);
    return attributes;
}

// One paragraph without a newline, so a second line can come only from wrapping.
const std::string kLong = "The quick brown fox jumps over the lazy dog and keeps running far away";

}  // namespace

TEST(UIFont, MetricsScaleWithSizeAndNamesMapToWeights) {
    const UIFont font = UIFont::systemFont(20);
    EXPECT_GT(font.ascender(), 15);
    EXPECT_LT(font.descender(), -3);
    // The descender is negative, so subtracting it adds the depth below the baseline: 19 and -5
    // would give 24. No extra leading is included.
    EXPECT_NEAR(font.lineHeight(), font.ascender() - font.descender(), 1e-9);
    // The metrics scale linearly and are not rounded to whole points; rounding would break the
    // 1e-6 tolerance.
    EXPECT_NEAR(UIFont::systemFont(40).lineHeight(), 2 * font.lineHeight(), 1e-6);
    EXPECT_GT(font.capHeight(), font.xHeight());
    EXPECT_LT(font.capHeight(), font.ascender());
    EXPECT_EQ(font.withSize(12).pointSize(), 12);
    // A negative size falls back to 12 points.
    EXPECT_EQ(UIFont::systemFont(-3).pointSize(), 12);

    struct Case {
        const char* name;
        UIFontWeight weight;
        bool italic;
    };
    // Whatever family is asked for, the font is Inter; the weight and slant are read from the rest
    // of the name. ExtraBold and Heavy both give heavy, Oblique counts as italic, a bare family
    // name is regular, and UltraLight must not be taken for light.
    const Case cases[] = {
        {"Inter-SemiBold", UIFontWeight::semibold, false},
        {"Avenir-HeavyOblique", UIFontWeight::heavy, true},
        {"Montserrat-ExtraBold", UIFontWeight::heavy, false},
        {"Helvetica", UIFontWeight::regular, false},
        {"SFPro-UltraLight", UIFontWeight::ultraLight, false},
        {"Inter-Italic", UIFontWeight::regular, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto named = UIFont::named(c.name, 14);
        ASSERT_TRUE(named);
        EXPECT_EQ(named->weight(), c.weight);
        EXPECT_EQ(named->isItalic(), c.italic);
        EXPECT_EQ(named->familyName(), "Inter");
    }
    EXPECT_FALSE(UIFont::named("", 14));
    EXPECT_EQ(UIFont::systemFont(15, UIFontWeight::semibold).withItalic(true).fontName(),
              "Inter-SemiBoldItalic");
    EXPECT_EQ(UIFont::preferredFont(UIFontTextStyle::footnote).pointSize(), 13);
    // Descriptors: the bold trait, a design, and back.
    const UIFont day = UIFont::systemFont(15, UIFontWeight::medium);
    const auto bold = day.fontDescriptor().withSymbolicTraits(UIFontDescriptorSymbolicTraits::traitBold);
    ASSERT_TRUE(bold);
    // Size 0 means the descriptor's own size, here 15, while the 20 in the next check is an
    // explicit size. The bold trait replaces the medium weight.
    EXPECT_EQ(UIFont::withDescriptor(*bold, 0), day.withWeight(UIFontWeight::bold));
    EXPECT_EQ(UIFont::withDescriptor(*day.fontDescriptor().withDesign(UIFontDesign::rounded), 20).design(),
              UIFontDesign::rounded);
    EXPECT_EQ(UIFont::withDescriptor(day.fontDescriptor(), 0), day);
    // A font made from another's name is that font (text layers do this).
    for (int w = 0; w <= int(UIFontWeight::black); ++w)
        for (bool italic : {false, true}) {
            // The loop casts 0 up to black, so it covers the weights as long as the enumerators
            // are consecutive. Each weight and slant needs a name that reads back to the same
            // font.
            const UIFont original = UIFont::systemFont(16, UIFontWeight(w)).withItalic(italic);
            EXPECT_EQ(UIFont::named(original.fontName(), 16), original) << original.fontName();
        }
}

TEST(TextMeasuring, WidthGrowsWithTextAndWeight) {
    const CGSize short_ = sizeWithAttributes("Calm", body());
    const CGSize longer = sizeWithAttributes("Calm mind", body());
    const CGSize bolder = sizeWithAttributes("Calm mind", body(17, UIFontWeight::black));
    EXPECT_GT(short_.width, 20);
    EXPECT_GT(longer.width, short_.width);
    EXPECT_GT(bolder.width, longer.width);
    // Inter has every weight: a thin face narrower than the regular one (a fallback font
    // without it would draw the regular face).
    EXPECT_LT(sizeWithAttributes("Calm mind", body(17, UIFontWeight::ultraLight)).width, longer.width);
    EXPECT_NEAR(longer.height, UIFont::systemFont(17).lineHeight(), 0.5);
    // Empty text has no height either, not the height of one empty line.
    EXPECT_EQ(sizeWithAttributes("", body()), (CGSize{0, 0}));

    // Kern adds space between characters.
    TextAttributes kerned = body();
    kerned.kern = 2;
    // Nine characters at 2 points each add 18, or 16 if the last gets none; the margin of 10 holds
    // in both cases.
    EXPECT_GT(sizeWithAttributes("Calm mind", kerned).width, longer.width + 10);
    // Tabular digits make every digit the same width.
    TextAttributes tabular;
    tabular.font = UIFont::monospacedDigitSystemFont(17, UIFontWeight::regular);
    // In proportional figures a 1 is usually narrower than an 8, so this pair shows the difference
    // best.
    EXPECT_NEAR(sizeWithAttributes("1111", tabular).width, sizeWithAttributes("8888", tabular).width, 0.01);
}

TEST(TextMeasuring, DigitsAndSpacesComeFromTheTextFaceNotTheEmojiFont) {
    // Digits, "#" and "*" are also emoji keycap bases; drawn from the emoji font they come out
    // wide and grey. In Inter a digit is well under an em, and "10 min" is one short word pair.
    const CGFloat em = 17;
    // The bound is 127.5 points for ten digits, three quarters of an em each; the next one is 68
    // points for six characters.
    EXPECT_LT(sizeWithAttributes("0000000000", body(em)).width, 10 * 0.75 * em);
    EXPECT_LT(sizeWithAttributes("10 min", body(em)).width, 4 * em);
}

TEST(TextMeasuring, WrappingGivesMoreLinesAndBoundingRectsFollowOptions) {
    const NSAttributedString text(kLong, body());
    // The box is wide enough for the whole sentence on one line, which makes this height the unit
    // for the checks below.
    const CGRect oneLine = text.boundingRect({10000, 10000});
    const CGRect wrapped = text.boundingRect({120, 10000});
    EXPECT_LE(wrapped.width(), 120);
    EXPECT_GT(wrapped.height(), 3 * oneLine.height());
    EXPECT_EQ(wrapped.origin, (CGPoint{0, 0}));
    // Without line fragments: one line, measured from the baseline.
    const CGRect baseline = text.boundingRect({120, 10000}, NSStringDrawingOptions::none);
    // The 120-point width does not wrap the text here, so the height equals that of the single
    // line. Y grows downwards from the baseline, which makes the top of the rectangle negative.
    EXPECT_NEAR(baseline.height(), oneLine.height(), 1e-6);
    EXPECT_LT(baseline.minY(), -10);

    // Explicit newlines make paragraphs; spacing pushes them apart.
    NSParagraphStyle spaced;
    spaced.paragraphSpacing = 10;
    TextAttributes paragraphAttributes = body();
    paragraphAttributes.paragraphStyle = spaced;
    const CGRect two = NSAttributedString("One\nTwo", body()).boundingRect({300, 1000});
    const CGRect twoSpaced = NSAttributedString("One\nTwo", paragraphAttributes).boundingRect({300, 1000});
    // Two paragraphs have one gap, so the spacing counts once: 10 more, not 20. None is added
    // after the last paragraph.
    EXPECT_NEAR(twoSpaced.height(), two.height() + 10, 0.01);
    NSParagraphStyle lineSpaced;
    lineSpaced.lineSpacing = 6;
    // This replaces the whole paragraph style, so the earlier spacing of 10 is gone and the height
    // grows by 6, not 16. Line spacing applies across the newline too.
    paragraphAttributes.paragraphStyle = lineSpaced;
    EXPECT_NEAR(NSAttributedString("One\nTwo", paragraphAttributes).boundingRect({300, 1000}).height(),
                two.height() + 6, 0.01);
}

TEST(TextMeasuring, EmojiAreMeasuredAndDrawnInColour) {
    const CGSize emoji = sizeWithAttributes("😀", body(40));
    EXPECT_GT(emoji.width, 30);
    TextAttributes attributes = body(40);
    const UIImage image =
        UIGraphicsImageRenderer(CGSize{60, 60}).image([&](UIGraphicsImageRendererContext& context) {
            NSAttributedString("😀", attributes).draw(context.cgContext(), {5, 5, 55, 55});
        });
    // The colour font's face is yellow; a missing fallback would draw black or nothing.
    int yellow = 0;
    const CGImage bitmap = *image.cgImage();
    // Every second pixel each way is enough. Even at one pixel per point that is 900 samples, of
    // which more than 50 must be yellow.
    for (std::size_t y = 0; y < bitmap.height(); y += 2)
        for (std::size_t x = 0; x < bitmap.width(); x += 2) {
            const CGColor p = bitmap.pixel(x, y);
            if (p.alpha > 0.9 && p.red > 0.8 && p.green > 0.6 && p.blue < 0.4) ++yellow;
        }
    EXPECT_GT(yellow, 50);
}

// Preparing a font ahead of use changes nothing in what text set in it measures or draws.
TEST(TextLayout, PreparingAFontLeavesTextAsItWas) {
    const NSAttributedString text("Calm mind 42", body(32, UIFontWeight::heavy));
    // Lays the text out anew on each call, so the second render cannot simply reuse the first
    // one's layout.
    const auto drawn = [&text] {
        return UIGraphicsImageRenderer(CGSize{240, 50}).image([&](auto& context) {
            TextLayout(text, {}).draw(context.cgContext(), {0, 0});
        });
    };
    const CGSize before = TextLayout(text, {}).size();
    const UIImage drawnBefore = drawn();
    // The first font is the one the text is set in, where a changed glyph would show; the others
    // differ in size, weight or slant.
    for (const UIFont& font :
         {UIFont::systemFont(32, UIFontWeight::heavy), UIFont::systemFont(17), UIFont::italicSystemFont(12)})
        EXPECT_TRUE(TextLayout::prepareFont(font, 3)) << font.pointSize();
    EXPECT_EQ(TextLayout(text, {}).size(), before);
    // The encoded bytes are compared without tolerance, so a single changed pixel fails.
    EXPECT_EQ(drawn().pngData(), drawnBefore.pngData());
    // A scale must be positive and finite. Zero, negative, NaN and infinite ones are refused with
    // false, not with a fatal error.
    for (const CGFloat scale : {0.0, -1.0, std::nan(""), kCGFloatInfinity})
        EXPECT_FALSE(TextLayout::prepareFont(UIFont::systemFont(17), scale)) << scale;
}

TEST(TextLayout, LineLimitsTruncateWithAnEllipsis) {
    const NSAttributedString text(kLong, body());
    const TextLayout full(text, {.width = 120});
    // More than three lines are needed without a limit, or the two-line layouts below would have
    // nothing to cut.
    ASSERT_GT(full.lineCount(), 3u);
    EXPECT_FALSE(full.isTruncated());

    const TextLayout two(
        text, {.width = 120, .maximumNumberOfLines = 2, .lineBreakMode = NSLineBreakMode::byTruncatingTail});
    EXPECT_EQ(two.lineCount(), 2u);
    EXPECT_TRUE(two.isTruncated());
    EXPECT_LT(two.size().height, full.size().height);
    EXPECT_LE(two.size().width, 120 + 1e-6);

    const TextLayout clipped(
        text, {.width = 120, .maximumNumberOfLines = 2, .lineBreakMode = NSLineBreakMode::byClipping});
    EXPECT_EQ(clipped.lineCount(), 2u);
    // Text cut off by clipping counts as truncated too, not just text that ends in an ellipsis.
    EXPECT_TRUE(clipped.isTruncated());

    // A truncating paragraph style keeps the paragraph on one line when measured.
    NSParagraphStyle tail;
    tail.lineBreakMode = NSLineBreakMode::byTruncatingTail;
    TextAttributes attributes = body();
    attributes.paragraphStyle = tail;
    // No line limit is passed: the single line comes from the paragraph style alone.
    const TextLayout single(NSAttributedString(kLong, attributes), {.width = 120});
    EXPECT_EQ(single.lineCount(), 1u);
    EXPECT_TRUE(single.isTruncated());

    // The limit is a maximum: short text keeps its one line and is not reported as truncated.
    const TextLayout fits(NSAttributedString("Short", body()), {.width = 120, .maximumNumberOfLines = 2});
    EXPECT_EQ(fits.lineCount(), 1u);
    EXPECT_FALSE(fits.isTruncated());
}

TEST(TextLayout, AlignmentPlacesLinesWithinTheWidth) {
    NSParagraphStyle centred;
    centred.alignment = NSTextAlignment::center;
    TextAttributes attributes = body();
    attributes.paragraphStyle = centred;
    const TextLayout layout(NSAttributedString("Hi", attributes), {.width = 200});
    const CGRect line = layout.lines().front().rect;
    // The line's rectangle hugs the text instead of filling the width, so its middle shows the
    // alignment: 200 / 2 = 100.
    EXPECT_NEAR(line.midX(), 100, 0.01);
    NSParagraphStyle right;
    right.alignment = NSTextAlignment::right;
    attributes.paragraphStyle = right;
    EXPECT_NEAR(TextLayout(NSAttributedString("Hi", attributes), {.width = 200}).lines().front().rect.maxX(),
                200, 0.01);
}

TEST(TextLayout, HitTestingFindsLinksAndCarets) {
    NSMutableAttributedString text("Read the terms now", body());
    // Nine bytes come before the word, so the range is {9, 5} and its end is 14. The carets at 9
    // and 14 then mark its left and right edges.
    const NSRange terms = text.range("terms");
    TextAttributes link;
    link.link = "https://example.org/terms";
    text.addAttributes(link, terms);
    const TextLayout layout(text, {});
    const CGRect before = layout.caretRect(terms.location);
    const CGRect after = layout.caretRect(terms.end());
    EXPECT_GT(after.minX(), before.minX());
    EXPECT_NEAR(before.height(), UIFont::systemFont(17).lineHeight(), 0.5);

    // Halfway between the two carets and 4 points above the baseline, so the point lies within the
    // letters of the word.
    const CGPoint middle{(before.minX() + after.minX()) / 2, layout.firstBaseline() - 4};
    ASSERT_TRUE(layout.characterIndex(middle));
    EXPECT_TRUE(NSLocationInRange(*layout.characterIndex(middle), terms));
    EXPECT_EQ(layout.link(middle), "https://example.org/terms");
    // At x = 1 the point is on the first word, which has text but no link.
    EXPECT_EQ(layout.link({1, layout.firstBaseline() - 4}), std::nullopt);
    // Beyond the text there is no character to hit, yet closestPosition still answers there: it
    // clamps to 0 on the left and to the length, 18, on the right.
    EXPECT_FALSE(layout.characterIndex({layout.size().width + 50, 5}));
    EXPECT_EQ(layout.closestPosition({before.minX() + 0.5, 5}), terms.location);
    EXPECT_EQ(layout.closestPosition({-10, 5}), 0u);
    // With no width given the text stays on one line, so the selection is one rectangle, from
    // caret to caret.
    const auto selection = layout.selectionRects(terms);
    ASSERT_EQ(selection.size(), 1u);
    EXPECT_NEAR(selection.front().minX(), before.minX(), 0.01);
    EXPECT_NEAR(selection.front().maxX(), after.minX(), 0.01);
    EXPECT_EQ(layout.closestPosition({layout.size().width + 50, 5}), text.length());
}

TEST(NSAttributedString, EditingKeepsRunsConsistent) {
    NSMutableAttributedString text("Hello world", body());
    TextAttributes red;
    red.foregroundColor = UIColor::red();
    text.addAttributes(red, {6, 5});
    ASSERT_EQ(text.runs().size(), 2u);
    NSRange effective;
    // The index may lie anywhere in the run; the effective range reports the whole run, {6, 5},
    // not the part from 7 on.
    EXPECT_EQ(text.attributes(7, &effective).foregroundColor, UIColor::red());
    EXPECT_EQ(effective, (NSRange{6, 5}));
    EXPECT_TRUE(text.attributes(7).font.has_value());  // added, not replaced

    // Replacing inherits the first replaced character's attributes.
    text.replaceCharacters({6, 5}, "there");
    EXPECT_EQ(text.string(), "Hello there");
    EXPECT_EQ(text.attributes(10).foregroundColor, UIColor::red());
    // Inserting inherits from the character before.
    text.replaceCharacters({5, 0}, ",");
    EXPECT_EQ(text.string(), "Hello, there");
    // The comma takes after the uncoloured "o" before it, not the red "t" that now follows at 7.
    EXPECT_FALSE(text.attributes(5).foregroundColor.has_value());

    text.removeAttribute(NSAttributedStringKey::foregroundColor, {0, text.length()});
    EXPECT_EQ(text.runs().size(), 1u);  // equal neighbours merge
    // These attributes hold a colour but no font, so the mark cannot merge with the run before it.
    text.append(NSAttributedString("!", red));
    EXPECT_EQ(text.runs().size(), 2u);
    // Removes "Hello, ", which moves the red mark from 12 to 5. The substring taken below counts
    // from 0 again.
    text.deleteCharacters({0, 7});
    EXPECT_EQ(text.string(), "there!");
    EXPECT_EQ(text.attributedSubstring({5, 1}).attributes(0).foregroundColor, UIColor::red());
}

TEST(NSAttributedString, SearchAndReplaceOccurrences) {
    NSMutableAttributedString text("Be **calm** and **Calm** again", body());
    EXPECT_EQ(text.range("calm"), (NSRange{5, 4}));
    EXPECT_EQ(text.range("CALM", foundation::StringCompareOptions::caseInsensitive), (NSRange{5, 4}));
    // Searching backwards still respects case, so the match is the capitalised word at 18.
    EXPECT_EQ(text.range("Calm", foundation::StringCompareOptions::backwards), (NSRange{18, 4}));
    EXPECT_FALSE(text.range("storm").found());
    EXPECT_EQ(text.range("ÉTÉ", foundation::StringCompareOptions::caseInsensitive), NSRange{});  // not there
    // An empty replacement deletes. Four markers of two bytes go, so the length falls from 30 to
    // 22, and the next call must ask for it again.
    EXPECT_EQ(text.replaceOccurrences("**", "", {}, {0, text.length()}), 4u);
    EXPECT_EQ(text.string(), "Be calm and Calm again");
    // Both spellings match, and the replacement goes in as written, without taking on the capital.
    EXPECT_EQ(text.replaceOccurrences("calm", "still", foundation::StringCompareOptions::caseInsensitive,
                                      {0, text.length()}),
              2u);
    EXPECT_EQ(text.string(), "Be still and still again");
}

TEST(NSAttributedString, RangesAreBytesOnCharacterBoundaries) {
    NSMutableAttributedString text("añb", body());  // ñ is two bytes
    EXPECT_EQ(text.length(), 4u);
    TextAttributes red;
    red.foregroundColor = UIColor::red();
    text.addAttributes(red, {2, 1});  // cuts ñ: widened to the whole character
    NSRange effective;
    text.attributes(1, &effective);
    EXPECT_EQ(effective, (NSRange{1, 2}));

    // While this object lives, a fatal error arrives as an exception the test can expect, so it
    // has to come before the two checks. The range {3, 5} ends at 8, past the length of 4, and
    // index 4 is one past the last byte.
    foundation::ScopedFatalErrorCapture capture;
    EXPECT_THROW(text.addAttributes(red, {3, 5}), foundation::FatalErrorRaised);
    EXPECT_THROW(text.attributes(4), foundation::FatalErrorRaised);
}
