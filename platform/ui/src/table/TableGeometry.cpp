/*
 * Keeps positions on two levels: row tops count from the start of their section's rows, while
 * section tops count from the start of the content. A row that changes height therefore moves the
 * rows below it in its section and the tops of later sections, and leaves row tops elsewhere
 * untouched. Once the heights are filled in, recompute() has to run before positions are looked
 * up; setRowHeight() then keeps them current. Lookups bisect to the first candidate and walk on
 * from there.
 */
#include "TableGeometry.hpp"

#include <algorithm>

namespace ui::table {

void TableGeometry::recompute() {
    // Section heights include the sum of their rows, so the rows have to be done before the
    // section tops.
    for (auto& section : sections) recomputeSectionRows(section, 0);
    recomputeTopsFrom(0);
}

void TableGeometry::setRowHeight(const foundation::IndexPath& indexPath, CGFloat height) {
    if (!contains(indexPath)) return;
    auto& section = sections[std::size_t(indexPath.section)];
    section.rows[std::size_t(indexPath.item)] = height;
    recomputeSectionRows(section, std::size_t(indexPath.item));
    // The section's own top does not depend on its rows, so the work starts with the next one. For
    // the last section nothing is left to do.
    recomputeTopsFrom(std::size_t(indexPath.section) + 1);
}

// Derives row tops from fromRow on and trusts the ones above. With rows of 44, 80 and 44 and
// fromRow 1, it starts at 0 + 44 = 44, puts the last row at 124 and ends with a rowsHeight of 168.
void TableGeometry::recomputeSectionRows(SectionMetrics& section, std::size_t fromRow) {
    section.rowTops.resize(section.rows.size());
    // Flags already set survive the resize; added rows start as neither estimated nor automatic.
    section.estimated.resize(section.rows.size(), 0);
    section.automatic.resize(section.rows.size(), 0);
    CGFloat y = fromRow == 0 ? 0 : section.rowTops[fromRow - 1] + section.rows[fromRow - 1];
    for (std::size_t row = fromRow; row < section.rows.size(); ++row) {
        section.rowTops[row] = y;
        y += section.rows[row];
    }
    section.rowsHeight = y;
}

void TableGeometry::recomputeTopsFrom(std::size_t first) {
    CGFloat y = tableHeaderHeight;
    if (first > 0 && first <= sections.size()) y = sections[first - 1].top + sections[first - 1].height();
    for (std::size_t index = first; index < sections.size(); ++index) {
        sections[index].top = y;
        y += sections[index].height();
    }
}

std::ptrdiff_t TableGeometry::numberOfRows(std::ptrdiff_t section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return std::ptrdiff_t(sections[std::size_t(section)].rows.size());
}

bool TableGeometry::contains(const foundation::IndexPath& indexPath) const {
    return indexPath.item >= 0 && indexPath.item < numberOfRows(indexPath.section);
}

CGFloat TableGeometry::tableFooterTop() const {
    if (sections.empty()) return tableHeaderHeight;
    return sections.back().top + sections.back().height();
}

CGFloat TableGeometry::contentHeight() const { return tableFooterTop() + tableFooterHeight; }

Span TableGeometry::row(const foundation::IndexPath& indexPath) const {
    if (!contains(indexPath)) return {};
    const auto& section = sections[std::size_t(indexPath.section)];
    const auto row = std::size_t(indexPath.item);
    // Positions not derived yet (while heights are being worked out): the height alone.
    if (row >= section.rowTops.size()) return {0, section.rows[row]};
    return {section.rowsTop() + section.rowTops[row], section.rows[row]};
}

Span TableGeometry::header(std::ptrdiff_t index) const {
    if (index < 0 || index >= numberOfSections()) return {};
    const auto& section = sections[std::size_t(index)];
    return {section.top + section.topPadding, section.header};
}

Span TableGeometry::footer(std::ptrdiff_t index) const {
    if (index < 0 || index >= numberOfSections()) return {};
    const auto& section = sections[std::size_t(index)];
    return {section.rowsTop() + section.rowsHeight, section.footer};
}

Span TableGeometry::section(std::ptrdiff_t index) const {
    if (index < 0 || index >= numberOfSections()) return {};
    const auto& section = sections[std::size_t(index)];
    return {section.top + section.topPadding, section.header + section.rowsHeight + section.footer};
}

// Bisection relies on section ends that do not decrease, which holds as long as no height is
// negative. A section ending exactly at y is passed over, and the result is sections.size() when
// none ends later.
std::size_t TableGeometry::firstSectionEndingAfter(CGFloat y) const {
    const auto found = std::partition_point(
        sections.begin(), sections.end(),
        [y](const SectionMetrics& section) { return section.top + section.height() <= y; });
    return std::size_t(found - sections.begin());
}

std::vector<foundation::IndexPath> TableGeometry::rowsIntersecting(CGFloat minY, CGFloat maxY) const {
    std::vector<foundation::IndexPath> rows;
    if (maxY <= minY) return rows;
    for (std::size_t index = firstSectionEndingAfter(minY); index < sections.size(); ++index) {
        const auto& section = sections[index];
        const CGFloat rowsTop = section.rowsTop();
        // Later sections start lower still, so none of them can reach the range.
        if (rowsTop >= maxY) break;
        // The first row ending below minY, by bisection over the row tops.
        std::size_t low = 0;
        std::size_t high = section.rows.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            // A row that ends exactly at minY is left out: with rows of 44 from 0, a minY of 44
            // starts at the second row.
            if (rowsTop + section.rowTops[middle] + section.rows[middle] <= minY)
                low = middle + 1;
            else
                high = middle;
        }
        for (std::size_t row = low; row < section.rows.size(); ++row) {
            const CGFloat top = rowsTop + section.rowTops[row];
            if (top >= maxY) break;
            if (section.rows[row] <= 0 && top < minY) continue;
            rows.emplace_back(std::ptrdiff_t(row), std::ptrdiff_t(index));
        }
    }
    return rows;
}

std::vector<std::ptrdiff_t> TableGeometry::sectionsIntersecting(CGFloat minY, CGFloat maxY) const {
    std::vector<std::ptrdiff_t> found;
    for (std::size_t index = firstSectionEndingAfter(minY); index < sections.size(); ++index) {
        // The top lies above the section's padding, so a range that touches only the padding
        // includes the section.
        if (sections[index].top >= maxY) break;
        found.push_back(std::ptrdiff_t(index));
    }
    return found;
}

std::optional<foundation::IndexPath> TableGeometry::rowAt(CGFloat y) const {
    // The range is half open and needs some length to find anything. The sliver may also catch the
    // next row, so each candidate is checked against y itself: with rows of 44, a y of 43.9995
    // finds rows 0 and 1, and only row 0 contains it. A y on a header, footer or padding gives no
    // row.
    const auto rows = rowsIntersecting(y, y + 0.001);
    for (const auto& indexPath : rows) {
        const Span span = row(indexPath);
        if (y >= span.y && y < span.maxY()) return indexPath;
    }
    return std::nullopt;
}

}  // namespace ui::table
