#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace zova {

// A view that, placed empty as a stand-in, can hand back a fully built instance of itself to
// take its place (there are no interface files here: the built instance is made in code).
class NibAwakable {
public:
    virtual ~NibAwakable() = default;
    // The view to use instead of the receiver: a built one, or the receiver itself.
    virtual std::shared_ptr<ui::UIView> loadFromNib() = 0;
};

}  // namespace zova
