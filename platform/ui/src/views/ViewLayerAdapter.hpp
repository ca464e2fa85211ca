#pragma once

#include "ui/CALayerDelegate.hpp"
#include "ui/UIView.hpp"

namespace ui {

// The backing layer's delegate: forwards drawing and action lookups to the view. The view
// owns it and clears the pointer when it goes, so a layer that outlives its view asks no one.
class ViewLayerAdapter final : public CALayerDelegate {
public:
    explicit ViewLayerAdapter(UIView* view) : view_(view) {}
    void detach() { view_ = nullptr; }
    UIView* view() const { return view_; }

    // A view that does not draw keeps whatever contents its layer was given.
    bool display(CALayer&) override { return !view_ || !view_->hasOwnDrawing(); }
    void draw(CALayer&, CGContext& context) override {
        if (view_) view_->drawLayer(context);
    }
    std::optional<CGImage> contentsAsDrawn(CALayer&, std::size_t width, std::size_t height) override {
        if (!view_) return std::nullopt;
        return view_->layerPixelsAsDrawn(width, height);
    }
    std::optional<std::shared_ptr<CAAnimation>> action(CALayer&, std::string_view key) override {
        // A view's layer never animates on its own: only inside a view animation block.
        if (!view_) return std::shared_ptr<CAAnimation>();
        return view_->actionForLayer(key);
    }

private:
    UIView* view_;
};

}  // namespace ui
