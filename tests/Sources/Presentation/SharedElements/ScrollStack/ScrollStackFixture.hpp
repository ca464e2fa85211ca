/*
 * Gives the scroll stack tests a laid-out stack in a window and content views of known size. Tests
 * fill the stack with named boxes and read the names back to check the order of its rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../Views/KitFixture.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"

namespace scrollstacktest {

// A view of a fixed height (and any width), named for the journal.
class Box : public ui::UIView {
public:
    Box(std::string name, ui::CGFloat height, ui::CGFloat width)
        : name(std::move(name)), height(height), width(width) {}
    static std::shared_ptr<Box> make(std::string name, ui::CGFloat height = 40, ui::CGFloat width = 100) {
        return std::make_shared<Box>(std::move(name), height, width);
    }
    // Read from the fields on request, so a test that changes `height` later must also invalidate
    // the intrinsic size before layout can follow.
    ui::CGSize intrinsicContentSize() const override { return {width, height}; }
    std::string name;
    ui::CGFloat height;
    ui::CGFloat width;
};

// A 390 × 600 scroll stack in the test window.
struct StackFixture : kittest::KitFixture {
    std::shared_ptr<zova::ScrollStack> stack = zova::ScrollStack::make();

    StackFixture() {
        stack->setFrame({{0, 0}, {390, 600}});
        root()->addSubview(stack);
        // Settled while still empty, so rows added by a test meet a stack that already has its
        // size.
        settle();
    }
    // The names of the rows' boxes, in order.
    std::vector<std::string> names() const {
        // Rows whose content is not a Box, such as a controller's view, are skipped, so the result
        // can be shorter than rows(). Hidden rows still in the list are included.
        std::vector<std::string> found;
        for (const auto& row : stack->rows())
            if (auto box = std::dynamic_pointer_cast<Box>(row->contentView())) found.push_back(box->name);
        return found;
    }
    std::vector<std::shared_ptr<ui::UIView>> boxes(const std::vector<std::string>& named,
                                                   ui::CGFloat height = 40) {
        std::vector<std::shared_ptr<ui::UIView>> made;
        for (const auto& name : named) made.push_back(Box::make(name, height));
        return made;
    }
};

}  // namespace scrollstacktest
