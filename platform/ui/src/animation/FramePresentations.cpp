#include "FramePresentations.hpp"

#include <cstdint>
#include <unordered_map>

#include "ui/CALayer.hpp"

namespace ui {
namespace {

// Per thread: a frame may be painted off the main thread too.
struct Made {
    int depth = 0;
    std::uint64_t changes = 0;  // the trees' change count the copies were made at
    std::unordered_map<const CALayer*, std::shared_ptr<CALayer>> copies;
};

Made& made() {
    thread_local Made frame;
    return frame;
}

}  // namespace

FramePresentations::Scope::Scope() { ++made().depth; }

FramePresentations::Scope::~Scope() {
    Made& frame = made();
    if (--frame.depth == 0) frame.copies.clear();
}

std::shared_ptr<CALayer> FramePresentations::of(const CALayer& model) {
    if (!model.hasAnimations()) return nullptr;
    Made& frame = made();
    if (frame.depth == 0 || model.isPresentation()) return model.presentation();
    if (frame.changes != CALayer::changeCount()) {
        frame.copies.clear();
        frame.changes = CALayer::changeCount();
    }
    auto& copy = frame.copies[&model];
    // A copy is of the layer that stands at this address now (the trees did not change, so
    // none was freed, but the check is cheap).
    if (!copy || copy->modelLayer().get() != &model) copy = model.presentation();
    return copy;
}

}  // namespace ui
