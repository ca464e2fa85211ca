/*
 * Keeps one current trait collection per thread and lets a caller swap it for the length of one
 * callback.
 */
#include "ui/UITraitCollection.hpp"

namespace ui {
namespace {

UITraitCollection& currentSlot() {
    thread_local UITraitCollection current;
    return current;
}

}  // namespace

const UITraitCollection& UITraitCollection::current() { return currentSlot(); }

void UITraitCollection::setCurrent(const UITraitCollection& traits) { currentSlot() = traits; }

void UITraitCollection::performAsCurrent(const std::function<void()>& body) const {
    // The destructor puts the old traits back even when body throws, so calls can nest.
    struct Restore {
        UITraitCollection previous;
        ~Restore() { currentSlot() = previous; }
    } restore{currentSlot()};
    currentSlot() = *this;
    body();
}

}  // namespace ui
