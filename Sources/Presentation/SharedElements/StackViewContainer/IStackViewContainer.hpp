#pragma once

#include <cstddef>
#include <memory>

#include "ui/UILayoutPriority.hpp"
#include "ui/UIView.hpp"

namespace zova {

// What screens fill a stack view container through.
class IStackViewContainer {
public:
    virtual ~IStackViewContainer() = default;
    virtual void addArrangedView(const std::shared_ptr<ui::UIView>& view) = 0;
    virtual void removeArrangedView(const std::shared_ptr<ui::UIView>& view) = 0;
    virtual void insertArrangedView(const std::shared_ptr<ui::UIView>& view, std::size_t index) = 0;
    virtual void replaceArrangedView(const std::shared_ptr<ui::UIView>& view,
                                     const std::shared_ptr<ui::UIView>& replacement) = 0;
    virtual void removeAllArrangedViews() = 0;
    // Where the next added view goes: the end, before a shown placeholder.
    virtual std::size_t insertionIndex() const = 0;
};

}  // namespace zova
