/*
 * Keeps the current drawing context of each thread as a stack, and offers begin and end calls that
 * draw into a bitmap. A second stack owns the contexts made by begin, while the first only points
 * at contexts. Begin adds to both and end removes from both, so calls must be paired on the same
 * thread.
 */
#include "ui/UIGraphics.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "ui/UIGraphicsImageRenderer.hpp"

namespace ui {
namespace {

// Plain pointers without ownership: a pushed context must outlive its entry.
std::vector<CGContext*>& contextStack() {
    thread_local std::vector<CGContext*> stack;
    return stack;
}

// Contexts made by UIGraphicsBeginImageContextWithOptions, innermost last (null for a begin
// that made none, so that begins and ends stay paired).
struct ImageContext {
    // Held by pointer so that its address survives growth of the vector; the context stack points
    // at it.
    std::unique_ptr<CGContext> context;
    CGSize size;
};

std::vector<ImageContext>& imageContexts() {
    thread_local std::vector<ImageContext> contexts;
    return contexts;
}

}  // namespace

CGContext* UIGraphicsGetCurrentContext() { return contextStack().empty() ? nullptr : contextStack().back(); }

void UIGraphicsPushContext(CGContext& context) { contextStack().push_back(&context); }

void UIGraphicsPopContext() {
    if (!contextStack().empty()) contextStack().pop_back();
}

}  // namespace ui

namespace ui {

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
    // Written as a negation so that NaN also takes the default.
    if (!(scale > 0) || !std::isfinite(scale)) scale = UIGraphicsImageRendererFormat::defaultScale();
    ImageContext entry{nullptr, size};
    if (size.width > 0 && size.height > 0 && std::isfinite(size.width) && std::isfinite(size.height)) {
        // The small subtraction absorbs rounding: 100.0000001 pixels stay 100, while 100.2 become
        // 101.
        auto made = CGContext::bitmap(std::size_t(std::ceil(size.width * scale - 1e-6)),
                                      std::size_t(std::ceil(size.height * scale - 1e-6)), scale);
        if (made) {
            entry.context = std::make_unique<CGContext>(std::move(*made));
            if (opaque) {
                entry.context->setFillColor(CGColor::black());
                entry.context->fill({0, 0, size.width, size.height});
            }
        }
    }
    if (entry.context) UIGraphicsPushContext(*entry.context);
    imageContexts().push_back(std::move(entry));
}

std::optional<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
    if (imageContexts().empty() || !imageContexts().back().context) return std::nullopt;
    const ImageContext& entry = imageContexts().back();
    auto bitmap = entry.context->makeImage();
    if (!bitmap) return std::nullopt;
    // The requested size is passed on because pixels were rounded up: 10.1 points at scale 2 make
    // 21 pixels, yet the image stays 10.1 wide.
    return UIImage(*bitmap, entry.context->scale(), entry.size);
}

void UIGraphicsEndImageContext() {
    if (imageContexts().empty()) return;
    // Pops whatever is on top, so pushes made since the begin must be popped already. This comes
    // before the entry is destroyed, while the pointer is still valid.
    if (imageContexts().back().context) UIGraphicsPopContext();
    imageContexts().pop_back();
}

}  // namespace ui
