#pragma once

#include <concepts>
#include <memory>

#include "Presentation/SharedElements/ContainerCells/CollectionViewContainerCellBase.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UICollectionViewCell.hpp"
#include "ui/UILayoutPriority.hpp"

namespace zova {

// A container cell whose hosted view answers the layout's self-sizing request. Its content
// view is laid out by constraints, pinned to the cell; the hosted view is pinned to it. A
// hosted view that does not size itself is measured by its constraints at the proposed width.
template <class View>
requires ConfigurableView<View> && ReusableView<View>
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
        if constexpr (std::derived_from<View, AutoSizedView>) {
            return containedView()->preferredLayoutAttributesFitting(attributes);
        } else {
            if (!attributes) return attributes;
            auto preferred = attributes->copy();
            const ui::CGRect frame = preferred->frame();
            preferred->setFrame({frame.origin, containedView()->systemLayoutSizeFitting(
                                                   {frame.size.width, 0}, ui::layoutPriority::required,
                                                   ui::layoutPriority::fittingSizeLevel)});
            return preferred;
        }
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
