/*
 * Default answers for row, header and footer heights: each returns the matching table-wide
 * property, ignoring the index, so a delegate overrides only what should vary.
 */
#include "ui/UITableViewDelegate.hpp"

#include "ui/UITableView.hpp"

namespace ui {

CGFloat UITableViewDelegate::heightForRowAt(UITableView& tableView, const foundation::IndexPath&) {
    return tableView.rowHeight();
}

// Estimates don't go through heightForRowAt, so overriding that alone leaves this answer at the
// table's estimate.
CGFloat UITableViewDelegate::estimatedHeightForRowAt(UITableView& tableView, const foundation::IndexPath&) {
    return tableView.estimatedRowHeight();
}

CGFloat UITableViewDelegate::heightForHeaderInSection(UITableView& tableView, std::ptrdiff_t) {
    return tableView.sectionHeaderHeight();
}

CGFloat UITableViewDelegate::heightForFooterInSection(UITableView& tableView, std::ptrdiff_t) {
    return tableView.sectionFooterHeight();
}

CGFloat UITableViewDelegate::estimatedHeightForHeaderInSection(UITableView& tableView, std::ptrdiff_t) {
    return tableView.estimatedSectionHeaderHeight();
}

CGFloat UITableViewDelegate::estimatedHeightForFooterInSection(UITableView& tableView, std::ptrdiff_t) {
    return tableView.estimatedSectionFooterHeight();
}

}  // namespace ui
