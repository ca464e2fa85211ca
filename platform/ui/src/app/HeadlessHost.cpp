#include "ui/HeadlessHost.hpp"

#include "ui/UIApplication.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {

std::shared_ptr<HeadlessHost> HeadlessHost::make(std::shared_ptr<UIApplication> application) {
    return std::make_shared<HeadlessHost>(std::move(application));
}

HeadlessHost::HeadlessHost(std::shared_ptr<UIApplication> application) : Host(std::move(application)) {}

CGSize HeadlessHost::framePixelSize() const {
    const auto& screen = *scene()->screen();
    return {screen.bounds().width() * screen.scale(), screen.bounds().height() * screen.scale()};
}

// The frame stays in the host's buffer until the next one; copying it is left to `lastFrame`.
void HeadlessHost::present(CGContext& frame) { last_ = &frame; }

std::optional<CGImage> HeadlessHost::lastFrame() const {
    if (!last_) return std::nullopt;
    return last_->makeImage();
}

}  // namespace ui
