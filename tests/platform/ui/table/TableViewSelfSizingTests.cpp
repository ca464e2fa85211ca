/*
 * Checks row and header heights that come from content instead of fixed numbers. Cells with a
 * wrapping label are shown in a table whose row height is automatic, and the results are compared
 * with heights computed separately from a label of the same text. Rows not yet shown keep an
 * estimate, so the tests also cover what happens when measured heights replace estimates: the
 * content size, the scroll position and the rows on screen must stay consistent. The estimate is
 * set before the data source, so the first layout already uses it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TableTestSupport.hpp"

namespace {

using namespace tabletest;

// A row whose multi-line label is pinned inside its content view with Auto Layout.
struct TextCell : UITableViewCell {
    // expectedHeight uses these same paddings, so the cell's layout and the expected values change
    // together.
    static constexpr CGFloat vertical = 10;
    static constexpr CGFloat horizontal = 16;
    std::shared_ptr<UILabel> label = UILabel::make();

    TextCell(CellStyle style, std::optional<std::string> identifier)
        : UITableViewCell(style, std::move(identifier)) {
        label->setNumberOfLines(0);
        // Without this the label's zero frame would be turned into constraints of its own, which
        // would contradict the four below.
        label->setTranslatesAutoresizingMaskIntoConstraints(false);
        contentView()->addSubview(label);
        // The label must already be in the content view, as constraints need a common ancestor.
        // Pinning both top and bottom is what lets the text height decide the row height; the
        // bottom and trailing constants are negative because the label ends inside the content
        // view.
        NSLayoutConstraint::activate({
            label->topAnchor().constraintEqualTo(contentView()->topAnchor(), vertical),
            label->bottomAnchor().constraintEqualTo(contentView()->bottomAnchor(), -vertical),
            label->leadingAnchor().constraintEqualTo(contentView()->leadingAnchor(), horizontal),
            label->trailingAnchor().constraintEqualTo(contentView()->trailingAnchor(), -horizontal),
        });
    }
};

struct TextSource : UITableViewDataSource {
    std::vector<std::string> texts;
    std::ptrdiff_t numberOfRowsInSection(UITableView&, std::ptrdiff_t) override {
        return std::ptrdiff_t(texts.size());
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& table, const IndexPath& path) override {
        // The cast holds because SelfSizing registers TextCell for this identifier. A reused cell
        // still carries its old text, so the text is set on every call.
        auto cell = std::static_pointer_cast<TextCell>(table.dequeueReusableCell("text", path));
        cell->label->setText(texts[std::size_t(path.item)]);
        return cell;
    }
};

// The height a row must get: the label wrapped at the content width, the padding and the
// separator hairline.
CGFloat expectedHeight(const std::string& text, CGFloat tableWidth) {
    auto label = UILabel::make();
    label->setNumberOfLines(0);
    label->setText(text);
    // The width is what the paddings leave, 390 − 32 = 358 for the full table, and the expanded
    // height keeps the text from being cut short.
    const CGFloat textHeight =
        label->sizeThatFits({tableWidth - 2 * TextCell::horizontal, UIView::layoutFittingExpandedSize.height})
            .height;
    // Rounding up comes before the separator is added: a text height of 20.3 gives 40.3, then 41,
    // then 41⅓. A measured row therefore always ends in a third of a point.
    return std::ceil(textHeight + 2 * TextCell::vertical) + 1.0 / 3;
}

std::string words(int count) {
    std::string text;
    for (int index = 0; index < count; ++index) text += (index ? " " : "") + std::string("breathe");
    return text;
}

struct SelfSizing : ::testing::Test, TableFixture {
    std::shared_ptr<TextSource> texts = std::make_shared<TextSource>();
    SelfSizing() {
        tableView->registerCellClass<TextCell>("text");
        tableView->setRowHeight(UITableView::automaticDimension);
        // The word counts run from 1 to 40 in a scattered order, so neighbouring rows differ: row
        // 0 has 1 word, row 5 has 36 and row 6 has 3.
        for (int row = 0; row < 60; ++row) texts->texts.push_back(words(1 + (row * 7) % 40));
    }
    void showTexts() {
        tableView->setDataSource(texts);
        layout();
    }
};

TEST_F(SelfSizing, RowsInViewAreFittedToTheirTextAndFarRowsKeepTheEstimate) {
    tableView->setEstimatedRowHeight(60);
    showTexts();
    CGFloat y = 0;
    for (const auto& path : tableView->indexPathsForVisibleRows()) {
        const CGRect row = tableView->rectForRow(path);
        EXPECT_NEAR(row.height(), expectedHeight(texts->texts[std::size_t(path.item)], 390), 1e-6)
            << path.item;
        EXPECT_NEAR(row.minY(), y, 1e-6) << "rows follow each other";
        y = row.maxY();
        const auto cell = std::static_pointer_cast<TextCell>(tableView->cellForRow(path));
        // The tolerance of one point covers the rounding up, which can leave the content view
        // slightly taller than the text needs.
        EXPECT_NEAR(cell->label->frame().height(), row.height() - 1.0 / 3 - 2 * TextCell::vertical, 1)
            << "the label fills the measured row";
    }
    EXPECT_GT(expectedHeight(words(40), 390), 3 * expectedHeight(words(1), 390)) << "the texts do differ";
    // Measured heights end in a third, so exactly 60 can only be the estimate.
    EXPECT_EQ(tableView->rectForRow({59, 0}).height(), 60) << "not yet shown: the estimate";

    // The scroll starts from row 59's estimated height and layout then measures it, so the offset
    // has to be corrected for the row to still end at the bottom edge.
    tableView->scrollToRow({59, 0}, UITableView::ScrollPosition::bottom, false);
    layout();
    EXPECT_NEAR(tableView->rectForRow({59, 0}).height(), expectedHeight(texts->texts[59], 390), 1e-6);
    EXPECT_NEAR(tableView->contentOffset().y + 844, tableView->contentSize().height, 1e-6)
        << "the last row ends at the bottom of the screen";
}

TEST_F(SelfSizing, WithoutEstimatesEveryRowIsMeasuredAtOnceAndAgainForANewWidth) {
    // Zero turns estimates off, so even rows far below the screen must have their real height in
    // the content size after the first layout.
    tableView->setEstimatedRowHeight(0);
    showTexts();
    CGFloat total = 0;
    for (const auto& text : texts->texts) total += expectedHeight(text, 390);
    EXPECT_NEAR(tableView->contentSize().height, total, 1e-6);

    // Heights measured for the old width must be thrown away: row 5's 36 words now wrap within 200
    // − 32 = 168 points.
    tableView->setFrame({0, 0, 200, 844});
    layout();
    EXPECT_NEAR(tableView->rectForRow({5, 0}).height(), expectedHeight(texts->texts[5], 200), 1e-6)
        << "a narrower table wraps the text into more lines";
    EXPECT_GT(tableView->rectForRow({5, 0}).height(), expectedHeight(texts->texts[5], 390));
}

TEST_F(SelfSizing, BuiltInSubtitleCellsGrowWithTheirText) {
    struct SubtitleSource : UITableViewDataSource {
        std::ptrdiff_t numberOfRowsInSection(UITableView&, std::ptrdiff_t) override { return 2; }
        std::shared_ptr<UITableViewCell> cellForRowAt(UITableView&, const IndexPath& path) override {
            auto cell = UITableViewCell::make(UITableViewCell::CellStyle::subtitle, std::nullopt);
            cell->textLabel()->setText("Evening calm");
            cell->textLabel()->setNumberOfLines(0);
            cell->detailTextLabel()->setNumberOfLines(0);
            cell->detailTextLabel()->setText(path.item == 0 ? "Ten minutes" : words(60));
            return cell;
        }
    };
    auto subtitles = std::make_shared<SubtitleSource>();
    tableView->setDataSource(subtitles);
    layout();
    const CGFloat shortRow = tableView->rectForRow({0, 0}).height();
    const CGFloat longRow = tableView->rectForRow({1, 0}).height();
    EXPECT_GE(shortRow, UITableViewCell::minimumHeight);
    EXPECT_GT(longRow, shortRow + 30) << "several lines of detail";
    const auto cell = tableView->cellForRow({1, 0});
    EXPECT_LE(cell->detailTextLabel()->frame().maxY(), cell->contentView()->bounds().height());
    EXPECT_GT(cell->detailTextLabel()->frame().minY(), cell->textLabel()->frame().minY())
        << "subtitle under the title";
}

TEST_F(SelfSizing, HeadersFitTheirConstrainedContentOrKeepTheirFrameHeight) {
    struct Headers : UITableViewDelegate {
        std::shared_ptr<UITableViewHeaderFooterView> fitted = UITableViewHeaderFooterView::make();
        std::shared_ptr<UILabel> label = UILabel::make();
        // A plain view without constraints has just its frame to offer: the table takes the height
        // of 57 from it and not the width of 10.
        std::shared_ptr<UIView> framed = UIView::make({0, 0, 10, 57});
        Headers() {
            label->setNumberOfLines(0);
            label->setText(words(30));
            label->setTranslatesAutoresizingMaskIntoConstraints(false);
            const auto& content = fitted->contentView();
            content->addSubview(label);
            NSLayoutConstraint::activate({
                label->topAnchor().constraintEqualTo(content->topAnchor(), 8),
                label->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -8),
                label->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
                label->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
            });
        }
        std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, std::ptrdiff_t section) override {
            return section == 0 ? std::shared_ptr<UIView>(fitted) : framed;
        }
    };
    struct TwoSections : TextSource {
        // The inherited row count ignores the section, so both sections show the same single row.
        std::ptrdiff_t numberOfSections(UITableView&) override { return 2; }
    };
    auto headers = std::make_shared<Headers>();
    auto sections = std::make_shared<TwoSections>();
    sections->texts = {"one"};
    tableView->setSectionHeaderTopPadding(0);
    tableView->setDelegate(headers);
    tableView->setDataSource(sections);
    layout();
    auto label = UILabel::make();
    label->setNumberOfLines(0);
    label->setText(words(30));
    const CGFloat text = label->sizeThatFits({390 - 32, UIView::layoutFittingExpandedSize.height}).height;
    // 8 points above and 8 below the text, rounded up; unlike a row, a header has no separator
    // third added.
    EXPECT_NEAR(tableView->rectForHeaderInSection(0).height(), std::ceil(text + 16), 1e-6);
    EXPECT_EQ(tableView->rectForHeaderInSection(1).height(), 57);
    EXPECT_EQ(headers->fitted->frame(), tableView->rectForHeaderInSection(0));
}

TEST_F(SelfSizing, RowsMeasuredAboveTheScreenDoNotMoveWhatIsOnIt) {
    tableView->setEstimatedRowHeight(60);
    showTexts();
    // Jumping straight to the end leaves the rows in between unmeasured, so the way back up
    // replaces their estimates one after another.
    tableView->scrollToRow({59, 0}, UITableView::ScrollPosition::bottom, false);
    layout();
    const auto screenY = [&](const IndexPath& path) {
        return tableView->rectForRow(path).minY() - tableView->contentOffset().y;
    };
    int measuredAbove = 0;
    // The step limit ends the loop even if the offset never gets to zero.
    for (int step = 0; step < 60 && tableView->contentOffset().y > 0; ++step) {
        // The lowest visible row lies below the rows about to be measured, so a height change that
        // isn't made up for in the offset would shift it.
        const IndexPath watched = tableView->indexPathsForVisibleRows().back();
        const CGFloat before = screenY(watched);
        // Read before the move, from a row 25 places higher or row 0 if there are fewer, to record
        // whether rows up there were still estimates.
        const CGFloat estimatedAbove =
            tableView->rectForRow({std::max<std::ptrdiff_t>(0, watched.item - 25), 0}).height();
        tableView->setContentOffset({0, std::max<CGFloat>(0, tableView->contentOffset().y - 40)});
        // Taken before layout, this is the effect of the scroll alone: normally −40, since the row
        // moves down the screen by 40. After layout the row must be in that same place, whatever
        // was measured meanwhile.
        const CGFloat moved = before - screenY(watched);
        layout();
        measuredAbove += estimatedAbove == 60 ? 1 : 0;
        EXPECT_NEAR(screenY(watched) - before, -moved, 1e-6)
            << "row " << watched.item << " moved only with the scroll";
    }
    // Guards against an empty pass: had the rows above been measured already, nothing could have
    // moved.
    EXPECT_GT(measuredAbove, 5) << "rows above the screen were still estimates on the way up";
}

}  // namespace
