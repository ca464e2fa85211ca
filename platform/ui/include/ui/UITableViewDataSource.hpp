#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/IndexPath.hpp"
#include "ui/UITableViewCellEditingStyle.hpp"

namespace ui {

class UITableView;
class UITableViewCell;

// What a table shows: its sections, their rows and the cell of each row. Held weakly by the
// table. The optional members' defaults are what the table does without them.
class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;

    virtual std::ptrdiff_t numberOfSections(UITableView& /*tableView*/) { return 1; }
    virtual std::ptrdiff_t numberOfRowsInSection(UITableView& tableView, std::ptrdiff_t section) = 0;
    // Usually a cell from `dequeueReusableCell`. Returning none is a programming error.
    virtual std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& tableView,
                                                          const foundation::IndexPath& indexPath) = 0;

    // A title shown in a standard header or footer when the delegate gives no view.
    virtual std::optional<std::string> titleForHeaderInSection(UITableView& /*tableView*/,
                                                               std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> titleForFooterInSection(UITableView& /*tableView*/,
                                                               std::ptrdiff_t /*section*/) {
        return std::nullopt;
    }

    // Editing and reordering.
    virtual bool canEditRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) {
        return true;
    }
    virtual bool canMoveRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*indexPath*/) {
        return false;
    }
    virtual void commitEditingStyle(UITableView& /*tableView*/, UITableViewCellEditingStyle /*style*/,
                                    const foundation::IndexPath& /*indexPath*/) {}
    virtual void moveRowAt(UITableView& /*tableView*/, const foundation::IndexPath& /*source*/,
                           const foundation::IndexPath& /*destination*/) {}

    // The section index (none by default) and which section a title of it stands for.
    virtual std::vector<std::string> sectionIndexTitles(UITableView& /*tableView*/) { return {}; }
    virtual std::ptrdiff_t sectionForSectionIndexTitle(UITableView& /*tableView*/,
                                                       const std::string& /*title*/, std::ptrdiff_t index) {
        return index;
    }
};

}  // namespace ui
