#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "ui/CGFloat.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

// One element of a vertical stack's content: a fixed spacing of that many points, or a view.
using StackItem = std::variant<ui::CGFloat, std::shared_ptr<ui::UIView>>;

// A vertical stack that builds its arranged subviews from `content()` the first time it is put
// into a window, and again on `reload()`. Subclasses supply the content.
class VerticalStack : public ui::UIStackView {
public:
    VerticalStack();

    bool isLoaded() const { return isLoaded_; }

    // Run at the start and at the end of every move to a window.
    virtual void prepareForWindow() {}
    virtual void didPrepareForWindow() {}
    // Rebuilds the stack from the current content (`isLoaded` is not changed).
    virtual void reload();
    // What to show, top to bottom, one arranged subview per element.
    virtual std::vector<StackItem> content() const { return {}; }

    void didMoveToWindow() override;

private:
    bool isLoaded_ = false;

    // Replaces every arranged subview with one view per element of `items`.
    void build(const std::vector<StackItem>& items);
};

}  // namespace zova
