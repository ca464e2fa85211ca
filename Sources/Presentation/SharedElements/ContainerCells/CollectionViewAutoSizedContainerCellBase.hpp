#pragma once

#include <concepts>
#include <memory>

#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UICollectionViewCell.hpp"

namespace zova {

// A container cell whose hosted view answers the layout's self-sizing request. Its content
// view is laid out by constraints, pinned to the cell; the hosted view is pinned to it.
template <class View>
requires ConfigurableView<View> && ReusableView<View> && std::derived_from<View, AutoSizedView>
class CollectionViewAutoSizedContainerCellBase : public CollectionViewContainerCellBase<View>,
                                                 public AutoSizedView {
public:
    using Base = CollectionViewContainerCellBase<View>;
    using Base::containedView;
    using Base::contentView;
    using typename Base::ConfigurationModel;

    explicit CollectionViewAutoSizedContainerCellBase(const ui::CGRect& frame = {}) : Base(frame) {
        contentView()->setTranslatesAutoresizingMaskIntoConstraints(false);
    }

    // The hosted view's answer, unchanged.
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override {
        return containedView()->preferredLayoutAttributesFitting(attributes);
    }
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFitting(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override {
        return preferredLayoutAttributesFittingAttributes(attributes);
    }

protected:
    // The content view joins the cell once the cell is owned; it is pinned then.
    void contentViewDidInstall() override {
        ui::NSLayoutConstraint::activate({
            contentView()->leadingAnchor().constraintEqualTo(this->leadingAnchor()),
            contentView()->trailingAnchor().constraintEqualTo(this->trailingAnchor()),
            contentView()->topAnchor().constraintEqualTo(this->topAnchor()),
            contentView()->bottomAnchor().constraintEqualTo(this->bottomAnchor()),
        });
    }
};

}  // namespace zova
