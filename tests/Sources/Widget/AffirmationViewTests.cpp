#include <gtest/gtest.h>

#include "Widget/AffirmationStyle.hpp"
#include "Widget/AffirmationView.hpp"
#include "declarative/ImageRenderer.hpp"
#include "testsupport/ManualTime.hpp"
#include "ui/UIImage.hpp"

namespace zova::widget {
namespace {

using declarative::ColorScheme;
using widgets::WidgetFamily;
using TextStyle = FamilyStyle::TextStyle;

struct StyleCase {
    WidgetFamily family;
    FamilyStyle expected;
};

class FamilyStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FamilyStyles, EachFamilyHasItsFontInsetAndMascot) {
    EXPECT_EQ(familyStyle(GetParam().family), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyStyles,
    ::testing::Values(StyleCase{WidgetFamily::systemSmall, {TextStyle::headline, 36, "mascot_small"}},
                      StyleCase{WidgetFamily::systemMedium, {TextStyle::title3, 34, "mascot_long"}},
                      StyleCase{WidgetFamily::systemLarge, {TextStyle::title2, 46, "mascot"}},
                      StyleCase{WidgetFamily::systemExtraLarge, {TextStyle::title2, 46, "mascot"}},
                      StyleCase{WidgetFamily::accessoryRectangular, {TextStyle::title3, 34, "mascot_long"}},
                      // A family without a style of its own is laid out like the large one.
                      StyleCase{WidgetFamily::accessoryCircular, {TextStyle::title2, 46, "mascot"}}));

struct RenderCase {
    const char* name;
    WidgetFamily family;
    ColorScheme scheme;
};

class RenderedWidget : public ::testing::TestWithParam<RenderCase> {};

ui::CGImage render(const std::string& text, WidgetFamily family, ColorScheme scheme) {
    const auto size = widgets::displaySize(family);
    declarative::ImageRenderer renderer(declarative::View(AffirmationView{{foundation::Date{}, text}})
                                            .environment<widgets::WidgetFamilyKey>(family)
                                            .preferredColorScheme(scheme));
    renderer.scale = 1;
    renderer.proposedSize = {size.width, size.height};
    auto image = renderer.uiImage();
    EXPECT_TRUE(image.has_value());
    return image ? *image->cgImage() : *ui::CGImage::blank(1, 1);
}

// The widget fills its family's size: its background in the corner, the text (90 % black or
// white) in the middle, the mascot at the bottom edge.
TEST_P(RenderedWidget, DrawsTheTextOverTheMascotInTheAppearancesColours) {
    const auto& renderCase = GetParam();
    testsupport::ManualTime time;
    const auto image = render("I am here", renderCase.family, renderCase.scheme);
    const auto size = widgets::displaySize(renderCase.family);
    ASSERT_EQ(image.width(), static_cast<std::size_t>(size.width));
    ASSERT_EQ(image.height(), static_cast<std::size_t>(size.height));
    const auto corner = image.pixel(1, 1);
    const bool dark = renderCase.scheme == ColorScheme::dark;
    EXPECT_NEAR(corner.alpha, dark ? 0.5 : 0, 0.01);
    if (dark) {
        EXPECT_NEAR(corner.blue, 34.0 / 255, 0.02);
    }
    // The darkest (light) or brightest (dark) pixel of the middle row band is the text's.
    double extreme = dark ? 0 : 1;
    double textAlpha = 0;
    const auto middle =
        image.height() / 2 - static_cast<std::size_t>(familyStyle(renderCase.family).bottomInset / 2);
    for (std::size_t y = middle - 12; y < middle + 12; ++y) {
        for (std::size_t x = 0; x < image.width(); ++x) {
            const auto pixel = image.pixel(x, y);
            if (pixel.alpha < 0.6) continue;
            if (dark ? pixel.green > extreme : pixel.green < extreme) {
                extreme = pixel.green;
                textAlpha = pixel.alpha;
            }
        }
    }
    EXPECT_NEAR(extreme, dark ? 1 : 0, 0.05);
    EXPECT_GT(textAlpha, 0.6);
    // The mascot stands at the bottom centre and reaches the edge.
    EXPECT_GT(image.pixel(image.width() / 2, image.height() - 2).alpha, 0.9);
}

INSTANTIATE_TEST_SUITE_P(
    FamiliesAndAppearances, RenderedWidget,
    ::testing::Values(RenderCase{"SmallLight", WidgetFamily::systemSmall, ColorScheme::light},
                      RenderCase{"SmallDark", WidgetFamily::systemSmall, ColorScheme::dark},
                      RenderCase{"MediumLight", WidgetFamily::systemMedium, ColorScheme::light},
                      RenderCase{"MediumDark", WidgetFamily::systemMedium, ColorScheme::dark},
                      RenderCase{"LargeLight", WidgetFamily::systemLarge, ColorScheme::light},
                      RenderCase{"LargeDark", WidgetFamily::systemLarge, ColorScheme::dark}),
    [](const auto& info) { return std::string(info.param.name); });

// A long text in the small family shrinks to fit instead of running past the widget's bottom.
TEST(RenderedWidget, ALongTextShrinksToStayAboveTheMascot) {
    testsupport::ManualTime time;
    std::string text;
    for (int word = 0; word < 40; ++word) text += "breathe ";
    const auto image = render(text, WidgetFamily::systemSmall, ColorScheme::light);
    // Nothing dark (text) in the band just above the mascot's room.
    const auto bottomOfText = image.height() - 36;
    for (std::size_t x = 0; x < image.width(); ++x) {
        const auto pixel = image.pixel(x, bottomOfText + 4);
        if (pixel.alpha > 0.5) {
            EXPECT_GT(pixel.green, 0.3) << "text at x " << x;
        }
    }
}

}  // namespace
}  // namespace zova::widget
