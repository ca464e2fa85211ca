/*
 * Describes a table screen that is its own data source and delegate. Everything it shows arrives
 * in Dependencies at construction and is not changed afterwards by the code here, so the table
 * needs no reload once it is set up.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/AppShell/Base/Controllers/ZovaViewController.hpp"
#include "Presentation/UserStories/3.About/Presenter/Pod.hpp"
#include "foundation/URL.hpp"
#include "ui/UITableView.hpp"
#include "ui/UITableViewDataSource.hpp"
#include "ui/UITableViewDelegate.hpp"

namespace zova {

// The about screen: every shipped component with its licence text, then the terms of use and
// the privacy policy, which open in the desktop's browser.
class AboutViewController : public ZovaViewController,
                            public ui::UITableViewDataSource,
                            public ui::UITableViewDelegate {
public:
    // The values are the table's section indexes and fix the order on screen; a new one also needs
    // numberOfSections, the row count and the cell choice to follow.
    enum Section : std::ptrdiff_t { pods = 0, links = 1 };
    struct Link {
        std::string title;
        // May be empty: the row is still shown, but a tap on it does nothing.
        std::optional<foundation::URL> url;
    };
    struct Dependencies {
        std::vector<Pod> pods;
        std::vector<Link> links;
        // Opens a web address (when the desktop can).
        std::function<void(const foundation::URL&)> openURL;
        // Affects the space above the first row.
        bool isPad = false;
        ScreenServices screen = {};
    };

    static std::shared_ptr<AboutViewController> make(Dependencies dependencies);
    // The base is initialised first, so it takes its copy of `screen` before the rest of
    // `dependencies` is moved into the member.
    explicit AboutViewController(Dependencies dependencies)
        : ZovaViewController(dependencies.screen), dependencies_(std::move(dependencies)) {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupForNavigationController() override;

    std::ptrdiff_t numberOfSections(ui::UITableView&) override { return 2; }
    std::ptrdiff_t numberOfRowsInSection(ui::UITableView&, std::ptrdiff_t section) override;
    std::shared_ptr<ui::UITableViewCell> cellForRowAt(ui::UITableView& table,
                                                      const foundation::IndexPath& indexPath) override;
    // Leaves the height to the table, which measures each cell by its content; licence texts
    // differ too much in length for a fixed one.
    ui::CGFloat heightForRowAt(ui::UITableView&, const foundation::IndexPath&) override {
        return ui::UITableView::automaticDimension;
    }
    void didSelectRowAt(ui::UITableView& table, const foundation::IndexPath& indexPath) override;

    const std::shared_ptr<ui::UITableView>& tableView() const { return tableView_; }
    const std::vector<Pod>& podList() const { return dependencies_.pods; }

private:
    std::shared_ptr<ui::UITableViewCell> podCell(ui::UITableView& table, const Pod& pod);
    std::shared_ptr<ui::UITableViewCell> linkCell(ui::UITableView& table, const Link& link);

    Dependencies dependencies_;
    // Made together with the controller, so tableView() can be used before the view is loaded.
    std::shared_ptr<ui::UITableView> tableView_ = ui::UITableView::make();
};

}  // namespace zova
