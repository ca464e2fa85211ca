/*
 * Draws a table's window into an image and samples single pixels to check what layout rectangles
 * can't show: card and selection colours, separators, text, and a floating header covering the
 * rows beneath it. Sample points come from the table's own rectangles where possible, and colours
 * are mostly compared with each other instead of with fixed values. A picture can also be written
 * to disk, but no check depends on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "TableTestSupport.hpp"
#include "ui/CGImage.hpp"
#include "ui/UIImage.hpp"

namespace {

using namespace tabletest;

struct TableRender : ::testing::Test, TableFixture {
    TableRender() : TableFixture(UITableView::Style::insetGrouped) {}
};

// Keeps the picture for a person to look at when ZOVA_RENDER_DIR names a folder.
void keep(const UIImage& image, const std::string& name) {
    const char* folder = std::getenv("ZOVA_RENDER_DIR");
    // Saving is optional: with no folder set or no PNG data the function just returns, and a
    // stream that fails to open doesn't throw, so the test result is unaffected.
    if (!folder) return;
    const auto png = image.pngData();
    if (!png) return;
    std::ofstream out(std::string(folder) + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png->data()), std::streamsize(png->size()));
}

TEST_F(TableRender, SectionsCardsSeparatorsAndTheSelectedRowShow) {
    source->headerTitles = {"Morning", "Evening"};
    tableView->setSeparatorColor(UIColor::red());
    show({{"Breathe", "Focus", "Wake up"}, {"Sleep", "Unwind"}});
    tableView->selectRow(IndexPath{1, 0}, false, UITableView::ScrollPosition::none);
    layout();
    // Scale 1 gives one pixel per point, which lets the table's coordinates, unscrolled here,
    // serve directly as pixel positions.
    const UIImage rendered = window->renderedImage(1);
    keep(rendered, "table.png");
    const CGImage image = *rendered.cgImage();

    // The casts drop the fraction, so maxY − 0.5 picks the last pixel line inside a row: for a row
    // ending at 82, 81.5 becomes 81.
    const auto at = [&](CGFloat x, CGFloat y) { return image.pixel(std::size_t(x), std::size_t(y)); };
    const CGRect selected = tableView->rectForRow({1, 0});
    const CGRect plain = tableView->rectForRow({0, 0});
    const CGColor background = at(5, 5);
    // Ten points in from the right edge lies clear of the short titles, so this is the bare card
    // colour.
    const CGColor card = at(plain.maxX() - 10, plain.midY());
    const CGColor pressed = at(selected.maxX() - 10, selected.midY());
    EXPECT_GT(card.red, background.red + 0.02) << "white cards on the grouped grey";
    EXPECT_LT(pressed.red, card.red - 0.1) << "the selected row is greyed";
    // Equal red and blue mean a neutral grey and not a tint.
    EXPECT_NEAR(pressed.red, pressed.blue, 0.02);
    const auto title = tableView->cellForRow({0, 0})->textLabel();
    const CGRect text = title->convert(title->bounds(), nullptr);
    // One pixel could fall between two strokes, so the darkest of 60 along the middle of the text
    // is taken.
    CGFloat darkest = 1;
    for (CGFloat x = text.minX(); x < text.minX() + 60; x += 1)
        darkest = std::min(darkest, at(x, text.midY()).green);
    EXPECT_LT(darkest, 0.5) << "the title text is drawn dark over the card";
    const CGColor line = at(plain.minX() + 40, plain.maxY() - 0.5);
    EXPECT_GT(line.red, line.green + 0.3) << "a red separator under the first row";
    EXPECT_LT(at(plain.minX() + 5, plain.maxY() - 0.5).green - card.green, 0.01)
        << "inset from the card's edge";
    EXPECT_NEAR(at(10, plain.midY()).red, background.red, 0.01) << "the card is inset from the screen's side";
}

TEST(TablePlainRender, AFloatingHeaderCoversTheRowsScrollingUnderIt) {
    TableFixture fixture;
    fixture.source->headerTitles = {"Today", "Yesterday"};
    fixture.show(TextDataSource::rows({20, 20}));
    fixture.tableView->setContentOffset({0, 300});
    fixture.layout();
    const UIImage rendered = fixture.window->renderedImage(1);
    keep(rendered, "plain-table.png");
    const CGImage image = *rendered.cgImage();
    // At offset 300 the pixel at y = 10 lies over content y = 310, inside row 5 (270 to 314).
    // Without an opaque header on top it would show that row's colour.
    const CGColor header = image.pixel(380, 10);
    const CGColor row = image.pixel(380, 200);
    EXPECT_LT(header.red, row.red - 0.02) << "the header's own background, not the row under it";
    const auto title =
        std::static_pointer_cast<UITableViewHeaderFooterView>(fixture.tableView->headerView(0));
    EXPECT_EQ(title->convert(title->bounds(), nullptr).minY(), 0) << "held at the top of the screen";
}

}  // namespace
