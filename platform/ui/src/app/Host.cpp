#include "ui/Host.hpp"

#include <cmath>

#include "WindowCompositor.hpp"
#include "foundation/FatalError.hpp"
#include "foundation/FileManager.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/CALayer.hpp"
#include "ui/DeferredVectorDrawing.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIScreen.hpp"
#include "ui/UIWindowScene.hpp"

namespace ui {
namespace {

const foundation::Duration refresh = foundation::seconds(Host::frameInterval);

foundation::Error hostError(long code, std::string description) {
    return foundation::Error{"ZovaHostErrorDomain", code, std::move(description), {}};
}

std::expected<CGContext, foundation::Error> makeFrame(CGSize pixels, CGFloat scale) {
    const auto width = static_cast<std::size_t>(std::lround(pixels.width));
    const auto height = static_cast<std::size_t>(std::lround(pixels.height));
    return CGContext::bitmap(width, height, scale);
}

}  // namespace

Host::Host(std::shared_ptr<UIApplication> application) : application_(std::move(application)) {
    foundation::precondition(application_ != nullptr, "Host needs an application");
}

Host::~Host() {
    if (observer_) foundation::RunLoop::main().removeObserver(*observer_);
    cancelWake();
}

std::shared_ptr<UIWindowScene> Host::scene() const { return application_->windowScene(); }

void Host::start() {
    if (observer_) return;
    forced_ = true;
    observer_ = foundation::RunLoop::main().addObserver([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->turn();
    });
    // A turn soon, so the first frame does not wait for something else to happen.
    foundation::RunLoop::main().perform([] {});
}

void Host::stop() {
    if (!observer_) return;
    foundation::RunLoop::main().removeObserver(*observer_);
    observer_.reset();
    cancelWake();
}

void Host::cancelWake() {
    if (!pendingWake_) return;
    if (auto clock = wakeClock_.lock()) clock->cancel(*pendingWake_);
    pendingWake_.reset();
}

void Host::turn() {
    beforeFrame();
    if (!forced_ && presentedChange_ == CALayer::changeCount()) return;
    auto clock = foundation::Clock::shared();
    const auto now = clock->now();
    if (lastFrameTime_ && now - *lastFrameTime_ < refresh) {
        // Too soon after the last frame: draw at the next refresh instead.
        if (pendingWake_) return;
        wakeClock_ = clock;
        pendingWake_ = clock->schedule(*lastFrameTime_ + refresh, [weak = weak_from_this()]() mutable {
            foundation::RunLoop::main().perform([weak = std::move(weak)] {
                if (auto self = weak.lock()) self->pendingWake_.reset();
            });
        });
        return;
    }
    drawFrame();
}

void Host::drawFrame() {
    const auto& sceneRef = *scene();
    // Large vector pictures not drawn yet are drawn off this thread; the frame shows a stand-in.
    const DeferredVectorDrawing::FrameScope deferring;
    WindowCompositor::layOut(sceneRef);
    const auto composingStart = std::chrono::steady_clock::now();
    if (drawsFramePixels()) {
        const bool composed = composeFrame(sceneRef);
        composing_ += std::chrono::steady_clock::now() - composingStart;
        if (!composed) return;  // out of memory or an empty window: try again on the next change
    } else {
        presentWithoutPixels();
        composing_ += std::chrono::steady_clock::now() - composingStart;
    }
    ++frames_;
    lastFrameTime_ = foundation::Clock::shared()->now();
    // Read after drawing: displays run while drawing are part of this frame.
    presentedChange_ = CALayer::changeCount();
    forced_ = false;
}

bool Host::composeFrame(const UIWindowScene& sceneRef) {
    const auto pixels = framePixelSize();
    const auto points = sceneRef.screen()->bounds().size;
    const CGFloat scale = points.width > 0 ? pixels.width / points.width : 1;
    if (!frame_ || frame_->width() != static_cast<std::size_t>(std::lround(pixels.width)) ||
        frame_->height() != static_cast<std::size_t>(std::lround(pixels.height)) ||
        frame_->scale() != scale) {
        auto made = makeFrame(pixels, scale);
        if (!made) return false;
        frame_.emplace(std::move(*made));
    }
    WindowCompositor::compose(sceneRef, *frame_);
    present(*frame_);
    return true;
}

std::expected<CGImage, foundation::Error> Host::snapshot() {
    foundation::precondition(foundation::RunLoop::isMainThread(), "Host::snapshot runs on the main thread");
    auto& loop = foundation::RunLoop::main();
    // Pictures still being drawn off this thread are waited for, and the views that showed a
    // stand-in draw again: the image is the same however fast the drawings were.
    DeferredVectorDrawing::settle();
    // Settle: queued work, then layout until nothing more is marked.
    for (int round = 0; round < 8; ++round) {
        loop.runUntilIdle();
        const auto before = CALayer::changeCount();
        WindowCompositor::layOut(*scene());
        if (CALayer::changeCount() == before) break;
    }
    const auto& screen = *scene()->screen();
    const auto points = screen.bounds().size;
    auto context = makeFrame({points.width * screen.scale(), points.height * screen.scale()}, screen.scale());
    if (!context) return std::unexpected(context.error());
    WindowCompositor::compose(*scene(), *context);
    // The bitmap was made for this image alone: it becomes the image without a copy.
    auto image = std::move(*context).takeImage();
    if (!image) return std::unexpected(hostError(1, "The screen image could not be made"));
    return *image;
}

std::expected<void, foundation::Error> Host::screenshot(const std::filesystem::path& path) {
    auto image = snapshot();
    if (!image) return std::unexpected(image.error());
    auto png = UIImage(*image, scene()->screen()->scale()).pngData();
    if (!png) return std::unexpected(hostError(2, "The screen image could not be encoded as PNG"));
    return foundation::FileManager::defaultManager().write(*png, path);
}

}  // namespace ui
