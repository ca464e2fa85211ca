/*
 * Wraps a view in a table cell and passes the cell's events on to it. The hosted view is made
 * during construction, by the first `containedView()` call, and that same instance then receives
 * each configuration, highlight, selection and reuse reset. Each override runs the base class
 * first, then tells the view.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/ContainerCells/ContainerCellSetup.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedView.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UITableViewCell.hpp"

namespace zova {

// A table-view cell that hosts one of the app's views, pinned to its content view's edges;
// configuration, highlight, selection and reuse as in the collection-view container cell.
template <class View>
requires ConfigurableView<View> && ReusableView<View>
class TableViewContainerCellBase : public ui::UITableViewCell {
public:
    using ConfigurationModel = typename View::ConfigurationModel;

    TableViewContainerCellBase(ui::UITableViewCell::CellStyle style,
                               std::optional<std::string> reuseIdentifier)
        : ui::UITableViewCell(style, std::move(reuseIdentifier)) {
        // The order matters: the view must be inside the content view before the constraints
        // joining them are activated.
        ContainerCellSetup::styleCell(*this, *contentView());
        contentView()->addSubview(containedView());
        ContainerCellSetup::pinToEdges(containedView(), contentView());
    }

    const std::shared_ptr<View>& containedView() const { return view_.get(); }
    void configure(const ConfigurationModel& model) { containedView()->configure(model); }

    using ui::UITableViewCell::setHighlighted;
    using ui::UITableViewCell::setSelected;
    void setHighlighted(bool highlighted, bool animated) override {
        ui::UITableViewCell::setHighlighted(highlighted, animated);
        // Forwards the state read back from the cell, not the argument, so the view matches what
        // the base class settled on.
        view_.forwardHighlight(isHighlighted());
    }
    void setSelected(bool selected, bool animated) override {
        ui::UITableViewCell::setSelected(selected, animated);
        view_.forwardSelection(isSelected());
    }
    void prepareForReuse() override {
        ui::UITableViewCell::prepareForReuse();
        containedView()->prepareForReuse();
    }

private:
    HostedView<View> view_;
};

}  // namespace zova
