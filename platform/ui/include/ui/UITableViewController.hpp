#pragma once

#include <memory>

#include "ui/UIScreen.hpp"
#include "ui/UITableView.hpp"
#include "ui/UIViewController.hpp"

namespace ui {

// A screen whose root view is a table, with the controller as the table's data source and
// delegate. Subclasses answer the data-source and delegate members. Each time the screen is
// about to appear, the selected rows are deselected (unless `clearsSelectionOnViewWillAppear`
// is off). Views that avoid the keyboard themselves leave that to it when it is their
// delegate. Needs the application layer (zova::ui). Always held by `std::shared_ptr`.
class UITableViewController : public UIViewController,
                              public UITableViewDataSource,
                              public UITableViewDelegate {
public:
    explicit UITableViewController(UITableViewStyle style = UITableViewStyle::plain) : style_(style) {}

    bool clearsSelectionOnViewWillAppear = true;

    std::shared_ptr<UITableView> tableView() { return std::dynamic_pointer_cast<UITableView>(view()); }

    void loadView() override {
        auto table = UITableView::make(UIScreen::main()->bounds(), style_);
        table->autoresizingMask = UIViewAutoresizing::flexibleWidth | UIViewAutoresizing::flexibleHeight;
        const auto self = std::static_pointer_cast<UITableViewController>(shared_from_this());
        table->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self));
        table->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self));
        setView(table);
    }

    void viewWillAppear(bool animated) override {
        if (!clearsSelectionOnViewWillAppear) return;
        const auto table = tableView();
        if (!table) return;
        for (const auto& indexPath : table->indexPathsForSelectedRows())
            table->deselectRow(indexPath, animated);
    }

    // UITableViewDataSource: an empty table until a subclass says otherwise.
    std::ptrdiff_t numberOfRowsInSection(UITableView& /*tableView*/, std::ptrdiff_t /*section*/) override {
        return 0;
    }
    std::shared_ptr<UITableViewCell> cellForRowAt(UITableView& /*tableView*/,
                                                  const foundation::IndexPath& /*indexPath*/) override {
        return UITableViewCell::make(UITableViewCellStyle::defaultStyle, std::nullopt);
    }

    // Whether `tableView`'s delegate is a table-view controller.
    static bool isDelegateOf(const UITableView& tableView) {
        return std::dynamic_pointer_cast<UITableViewController>(tableView.delegate.lock()) != nullptr;
    }

private:
    UITableViewStyle style_;
};

}  // namespace ui
