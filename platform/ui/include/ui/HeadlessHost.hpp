#pragma once

#include <memory>

#include "ui/Host.hpp"

namespace ui {

// A host with no window: frames are drawn at the screen's size and scale and kept, so a test
// (with the manual clock) or `zova --headless` can count them and take screenshots.
class HeadlessHost final : public Host {
public:
    static std::shared_ptr<HeadlessHost> make(std::shared_ptr<UIApplication> application);

    bool hasWindow() const override { return false; }
    // The last frame drawn, if any (nothing when it was not drawn into pixels).
    std::optional<CGImage> lastFrame() const;
    // Whether frames are drawn into pixels (they are unless turned off). A program that shows
    // no frame until some moment (a launch timed to its first screen with content) turns them
    // off until then: frames nobody looks at cost nothing but their layout.
    void setDrawsFramePixels(bool draws) { drawsPixels_ = draws; }

    explicit HeadlessHost(std::shared_ptr<UIApplication> application);

protected:
    CGSize framePixelSize() const override;
    void present(CGContext& frame) override;
    bool drawsFramePixels() const override { return drawsPixels_; }
    void presentWithoutPixels() override { last_ = nullptr; }

private:
    CGContext* last_ = nullptr;
    bool drawsPixels_ = true;
};

}  // namespace ui
