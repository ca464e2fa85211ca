#pragma once

#include <concepts>
#include <memory>

#include "Presentation/SharedElements/ContainerCells/ContainerCellSetup.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedView.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UICollectionViewCell.hpp"

namespace zova {

// A container cell whose hosted view answers the layout's self-sizing request. Its content
// view is laid out by constraints, pinned to the cell; the hosted view is pinned to it.
template <class View>
    requires ConfigurableView<View> && ReusableView<View> && std::derived_from<View, AutoSizedView>
class CollectionViewAutoSizedContainerCellBase : public ui::UICollectionViewCell, public AutoSizedView {
public:
    using ConfigurationModel = typename View::ConfigurationModel;

    explicit CollectionViewAutoSizedContainerCellBase(const ui::CGRect& frame = {}) : ui::UICollectionViewCell(frame) {
        contentView()->setTranslatesAutoresizingMaskIntoConstraints(false);
        ContainerCellSetup::styleCell(*this, *contentView());
        contentView()->addSubview(containedView());
        ContainerCellSetup::pinToEdges(containedView(), contentView());
    }

    const std::shared_ptr<View>& containedView() const { return view_.get(); }
    void configure(const ConfigurationModel& model) { containedView()->configure(model); }

    // The hosted view's answer, unchanged.
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override {
        return containedView()->preferredLayoutAttributesFitting(attributes);
    }
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFitting(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override {
        return preferredLayoutAttributesFittingAttributes(attributes);
    }

    void setHighlighted(bool highlighted) override {
        ui::UICollectionViewCell::setHighlighted(highlighted);
        view_.forwardHighlight(isHighlighted());
    }
    void setSelected(bool selected) override {
        ui::UICollectionViewCell::setSelected(selected);
        view_.forwardSelection(isSelected());
    }
    void prepareForReuse() override {
        ui::UICollectionViewCell::prepareForReuse();
        containedView()->prepareForReuse();
    }

protected:
    // The content view joins the cell once the cell is owned; it is pinned then.
    void contentViewDidInstall() override {
        ui::NSLayoutConstraint::activate({
            contentView()->leadingAnchor().constraintEqualTo(leadingAnchor()),
            contentView()->trailingAnchor().constraintEqualTo(trailingAnchor()),
            contentView()->topAnchor().constraintEqualTo(topAnchor()),
            contentView()->bottomAnchor().constraintEqualTo(bottomAnchor()),
        });
    }

private:
    HostedView<View> view_;
};

}  // namespace zova
