#pragma once

#include <memory>

#include "ui/UICollectionViewLayoutAttributes.hpp"

namespace zova {

// What a view hosted in a container cell takes part in. Configuration and reuse are checked
// when the cell type is made; highlight, selection and self-sizing are found at run time.

// Fills the view from a model; the view keeps whatever it needs.
template <class View>
concept ConfigurableView = requires(View& view, const typename View::ConfigurationModel& model) {
    view.configure(model);
};

// Resets the view to its blank state (closures, texts, images) before its cell is reused.
template <class View>
concept ReusableView = requires(View& view) {
    view.prepareForReuse();
};

// Shows or clears the pressed look.
class HighlightableView {
public:
    virtual ~HighlightableView() = default;
    virtual void setHighlighted(bool highlighted) = 0;
};

// Shows or clears the selected look.
class SelectableView {
public:
    virtual ~SelectableView() = default;
    virtual void setSelected(bool selected) = 0;
};

// Answers the layout's self-sizing request. The default, for a view (a `ui::UIView`) that
// adopts this: the Auto Layout size of the view at the proposed width and any height, written
// into the proposed attributes (same origin), which it returns.
class AutoSizedView {
public:
    virtual ~AutoSizedView() = default;
    virtual std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFitting(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes);
};

}  // namespace zova
