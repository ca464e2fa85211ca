#pragma once

#include <memory>
#include <string>

#include "ui/LayoutItem.hpp"

namespace ui {

class UIView;

// A rectangle in a view's coordinates that takes part in Auto Layout without being a view
// (spacers, the safe area, the layout margins). Owned by the view it was added to.
class UILayoutGuide : public LayoutItem {
public:
    UILayoutGuide() = default;
    ~UILayoutGuide() override;
    static std::shared_ptr<UILayoutGuide> make() { return std::make_shared<UILayoutGuide>(); }

    UIView* owningView() const { return owningView_; }
    // The solved frame in the owning view's coordinates.
    CGRect layoutFrame() const;
    std::string identifier;

    UIView* layoutContainer() const override { return owningView_; }
    UIView* owningLayoutView() const override { return owningView_; }

    // Kind of system guide, tied to its view's edges by the engine.
    enum class Kind { custom, safeArea, layoutMargins };
    Kind kind() const { return kind_; }

private:
    friend class UIView;
    UIView* owningView_ = nullptr;
    Kind kind_ = Kind::custom;
};

}  // namespace ui
