#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/CGFloat.hpp"

namespace ui::table {

// The vertical extent of one piece of a table, in content coordinates.
struct Span {
    CGFloat y = 0;
    CGFloat height = 0;
    CGFloat maxY() const { return y + height; }
    bool operator==(const Span&) const = default;
};

// The heights of one section's parts. A section runs: top padding, header, rows, footer.
struct SectionMetrics {
    CGFloat topPadding = 0;
    CGFloat header = 0;
    CGFloat footer = 0;
    std::vector<CGFloat> rows;
    // Rows whose height is still an estimate, to be measured when they are about to show.
    std::vector<char> estimated;
    // Rows sized to fit their cells.
    std::vector<char> automatic;

    // Derived by TableGeometry.
    CGFloat top = 0;
    std::vector<CGFloat> rowTops;  // from the start of the rows
    CGFloat rowsHeight = 0;

    CGFloat rowsTop() const { return top + topPadding + header; }
    CGFloat height() const { return topPadding + header + rowsHeight + footer; }
};

// Where every row, header and footer of a table lies vertically: the table header, then the
// sections one after another, then the table footer. Pure arithmetic over heights, kept
// current as heights change; lookups by position are binary searches.
class TableGeometry {
public:
    CGFloat tableHeaderHeight = 0;
    CGFloat tableFooterHeight = 0;
    std::vector<SectionMetrics> sections;

    // Derives every position from the heights.
    void recompute();
    // After one row's height changed: only what lies below it moves.
    void setRowHeight(const foundation::IndexPath& indexPath, CGFloat height);

    std::ptrdiff_t numberOfSections() const { return std::ptrdiff_t(sections.size()); }
    std::ptrdiff_t numberOfRows(std::ptrdiff_t section) const;
    bool contains(const foundation::IndexPath& indexPath) const;

    CGFloat contentHeight() const;
    Span row(const foundation::IndexPath& indexPath) const;
    Span header(std::ptrdiff_t section) const;
    Span footer(std::ptrdiff_t section) const;
    // The header, rows and footer together (not the padding above).
    Span section(std::ptrdiff_t section) const;
    CGFloat tableFooterTop() const;

    // Rows that overlap [minY, maxY), in order.
    std::vector<foundation::IndexPath> rowsIntersecting(CGFloat minY, CGFloat maxY) const;
    // Sections whose header, rows or footer overlap [minY, maxY), in order.
    std::vector<std::ptrdiff_t> sectionsIntersecting(CGFloat minY, CGFloat maxY) const;
    std::optional<foundation::IndexPath> rowAt(CGFloat y) const;

private:
    void recomputeSectionRows(SectionMetrics& section, std::size_t fromRow);
    void recomputeTopsFrom(std::size_t section);
    std::size_t firstSectionEndingAfter(CGFloat y) const;
};

}  // namespace ui::table
