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
    // The last frame drawn, if any.
    std::optional<CGImage> lastFrame() const;

    explicit HeadlessHost(std::shared_ptr<UIApplication> application);

protected:
    CGSize framePixelSize() const override;
    void present(CGContext& frame) override;

private:
    CGContext* last_ = nullptr;
};

}  // namespace ui
