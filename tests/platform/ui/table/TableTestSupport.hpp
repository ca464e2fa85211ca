/*
 * Supplies a ready-made table view on a phone-sized window, with a text data source, a delegate
 * that logs its calls and a clock moved by hand. A test passes its texts to TableFixture::show,
 * which fills the source, connects source and delegate to the table and lays the window out, so
 * cells exist on return. Later changes go straight into the source's sections, and the test then
 * has to tell the table about them itself.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "testsupport/ManualTime.hpp"
#include "ui/TouchDriver.hpp"
#include "ui/UILabel.hpp"
#include "ui/UITableView.hpp"
#include "ui/UIWindow.hpp"

namespace tabletest {

using namespace ui;
using foundation::IndexPath;

// A cell that counts how often it was prepared for reuse.
struct CountingCell : UITableViewCell {
    using UITableViewCell::UITableViewCell;
    int preparedForReuse = 0;
    // Calls the base after counting, so the cell is still reset as an ordinary one would be.
    void prepareForReuse() override {
        ++preparedForReuse;
        UITableViewCell::prepareForReuse();
    }
};

// Sections of text rows; each row's cell shows its text in its title label.
struct TextDataSource : UITableViewDataSource {
    std::vector<std::vector<std::string>> sections;
    std::vector<std::optional<std::string>> headerTitles;
    // Must match an identifier registered with the table; TableFixture registers CountingCell
    // under this same "row".
    std::string identifier = "row";
    int cellsAsked = 0;

    std::ptrdiff_t numberOfSections(UITableView&) override { return std::ptrdiff_t(sections.size()); }
    std::ptrdiff_t numberOfRowsInSection(UITableView&, std::ptrdiff_t section) override {
        return std::ptrdiff_t(sections[std::size_t(section)].size());
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView,
                                                  const IndexPath& indexPath) override {
        ++cellsAsked;
        auto cell = tableView.dequeueReusableCell(identifier, indexPath);
        // Set on every request, since a dequeued cell may still carry the text of the row it
        // showed before. The indices are unchecked, so the row must exist in sections.
        cell->textLabel()->setText(sections[std::size_t(indexPath.section)][std::size_t(indexPath.item)]);
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(UITableView&, std::ptrdiff_t section) override {
        // The list may be shorter than sections: with one title and two sections, section 1 gets
        // no header title.
        return std::size_t(section) < headerTitles.size() ? headerTitles[std::size_t(section)] : std::nullopt;
    }

    // "s0r0", "s0r1" … for `counts` rows per section.
    static std::vector<std::vector<std::string>> rows(const std::vector<int>& counts) {
        std::vector<std::vector<std::string>> result;
        for (std::size_t section = 0; section < counts.size(); ++section) {
            // Added before the row loop, so a count of 0 still yields an empty section: {2, 0}
            // gives {"s0r0", "s0r1"} and {}.
            result.emplace_back();
            for (int row = 0; row < counts[section]; ++row)
                result.back().push_back("s" + std::to_string(section) + "r" + std::to_string(row));
        }
        return result;
    }
};

// Writes down what the table tells its delegate.
struct RecordingTableDelegate : UITableViewDelegate {
    std::vector<std::string> events;
    bool highlights = true;
    // Has three states: unset accepts the tapped row, set to an empty optional answers with no row
    // at all, and set to a path answers with that path instead.
    std::optional<std::optional<IndexPath>> redirectSelection;

    // Writes the section before the row, so row 2 of section 1 logs as "select(1,2)".
    static std::string text(const char* name, const IndexPath& path) {
        return std::string(name) + "(" + std::to_string(path.section) + "," + std::to_string(path.item) + ")";
    }
    // Answers the same for every row and leaves no entry in events.
    bool shouldHighlightRowAt(UITableView&, const IndexPath&) override { return highlights; }
    void didHighlightRowAt(UITableView&, const IndexPath& path) override {
        events.push_back(text("highlight", path));
    }
    void didUnhighlightRowAt(UITableView&, const IndexPath& path) override {
        events.push_back(text("unhighlight", path));
    }
    std::optional<IndexPath> willSelectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back(text("willSelect", path));
        return redirectSelection ? *redirectSelection : std::optional(path);
    }
    void didSelectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back(text("select", path));
    }
    void didDeselectRowAt(UITableView&, const IndexPath& path) override {
        events.push_back(text("deselect", path));
    }
};

// A phone-sized window filled by a plain table of text rows.
struct TableFixture {
    // Declared first, so it is constructed before the window and table and destroyed after them.
    testsupport::ManualTime time;
    std::shared_ptr<UIWindow> window = UIWindow::make({0, 0, 390, 844});
    std::shared_ptr<TextDataSource> source = std::make_shared<TextDataSource>();
    std::shared_ptr<RecordingTableDelegate> delegate = std::make_shared<RecordingTableDelegate>();
    std::shared_ptr<UITableView> tableView;
    // Is initialised from window, so it has to stay declared after it.
    TouchDriver driver{window};

    explicit TableFixture(UITableView::Style style = UITableView::Style::plain)
        : tableView(UITableView::make({0, 0, 390, 844}, style)) {
        // Keeps the table from adding insets of its own, so that row positions depend only on the
        // content.
        tableView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::never);
        tableView->registerCellClass<CountingCell>("row");
        window->addSubview(tableView);
    }
    void show(std::vector<std::vector<std::string>> sections) {
        // Filled before the source is connected, so the table finds the final rows on its first
        // questions.
        source->sections = std::move(sections);
        tableView->setDataSource(source);
        tableView->setDelegate(delegate);
        window->layoutIfNeeded();
    }
    void layout() { window->layoutIfNeeded(); }
    std::vector<std::string> visibleTexts() {
        std::vector<std::string> texts;
        for (const auto& cell : tableView->visibleCells()) texts.push_back(cell->textLabel()->text());
        return texts;
    }
};

}  // namespace tabletest
