#pragma once

#include <memory>

#include "ui/CAShapeLayer.hpp"

namespace zova {

// The layer of every page-control element: its frame, bounds and position change without an
// implicit animation (so elements can move on every scroll callback), while colours and paths
// keep theirs.
class PageControlLayer : public ui::CAShapeLayer {
public:
    PageControlLayer() {
        actions["bounds"] = nullptr;
        actions["frame"] = nullptr;
        actions["position"] = nullptr;
    }
    static std::shared_ptr<PageControlLayer> make() { return std::make_shared<PageControlLayer>(); }
};

}  // namespace zova
