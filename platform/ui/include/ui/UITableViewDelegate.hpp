#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include "foundation/IndexPath.hpp"
#include "ui/CGFloat.hpp"
#include "ui/UIScrollViewDelegate.hpp"

namespace ui {

class UITableView;
class UITableViewCell;
class UIView;

// A table's say over its look and selection, and what it tells as it shows rows and the user
// picks them; also the scroll view's delegate (the table's `delegate`). Held weakly. Every
// member is optional: the defaults read the table's own settings (`rowHeight`,
// `estimatedRowHeight`, `sectionHeaderHeight` …) or let everything happen.
class UITableViewDelegate : public UIScrollViewDelegate {
public:
    ~UITableViewDelegate() override = default;

    // Heights; `UITableView::automaticDimension` sizes the row, header or footer to fit.
    virtual CGFloat heightForRowAt(UITableView& tableView, const foundation::IndexPath& indexPath);
    virtual CGFloat estimatedHeightForRowAt(UITableView& tableView, const foundation::IndexPath& indexPath);
    virtual CGFloat heightForHeaderInSection(UITableView& tableView, std::ptrdiff_t section);
    virtual CGFloat heightForFooterInSection(UITableView& tableView, std::ptrdiff_t section);
    virtual CGFloat estimatedHeightForHeaderInSection(UITableView& tableView, std::ptrdiff_t section);
    virtual CGFloat estimatedHeightForFooterInSection(UITableView& tableView, std::ptrdiff_t section);

    // Header and footer views; none shows the data source's title, if any.
    virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView& /*tableView*/,
                                                           std::ptrdiff_t /*section*/) {
        return nullptr;
    }
    virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView& /*tableView*/,
                                                           std::ptrdiff_t /*section*/) {
        return nullptr;
    }

    // Display.
    virtual void willDisplayCell(UITableView& /*tableView*/, UITableViewCell& /*cell*/,
                                 const foundation::IndexPath& /*indexPath*/) {}
    virtual void didEndDisplayingCell(UITableView& /*tableView*/, UITableViewCell& /*cell*/,
                                      const foundation::IndexPath& /*indexPath*/) {}
    virtual void willDisplayHeaderView(UITableView& /*tableView*/, UIView& /*view*/,
                                       std::ptrdiff_t /*section*/) {}
    virtual void willDisplayFooterView(UITableView& /*tableView*/, UIView& /*view*/,
                                       std::ptrdiff_t /*section*/) {}
    virtual void didEndDisplayingHeaderView(UITableView& /*tableView*/, UIView& /*view*/,
                                            std::ptrdiff_t /*section*/) {}
    virtual void didEndDisplayingFooterView(UITableView& /*tableView*/, UIView& /*view*/,
                                            std::ptrdiff_t /*section*/) {}

    // Highlight, while a finger rests on a row.
    virtual bool shouldHighlightRowAt(UITableView& /*tableView*/,
                                      const foundation::IndexPath& /*indexPath*/) {
        return true;
    }
    virtual void didHighlightRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) {}
    virtual void didUnhighlightRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) {
    }

    // Selection by the user. `willSelect`/`willDeselect` may name another row, or none to refuse.
    virtual std::optional<foundation::IndexPath> willSelectRowAt(UITableView& /*tableView*/,
                                                                 const foundation::IndexPath& indexPath) {
        return indexPath;
    }
    virtual void didSelectRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) {}
    virtual std::optional<foundation::IndexPath> willDeselectRowAt(UITableView& /*tableView*/,
                                                                   const foundation::IndexPath& indexPath) {
        return indexPath;
    }
    virtual void didDeselectRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) {}
};

}  // namespace ui
