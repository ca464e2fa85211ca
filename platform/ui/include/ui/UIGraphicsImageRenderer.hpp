#pragma once

#include <functional>
#include <optional>

#include "foundation/Data.hpp"
#include "ui/CGContext.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"
#include "ui/UIImage.hpp"

namespace ui {

struct UIGraphicsImageRendererFormat {
    // Pixels per point; the default is the main screen's (see `setDefaultScale`).
    CGFloat scale = defaultScale();
    // An opaque image starts black and drops its alpha; otherwise it starts transparent.
    bool opaque = false;

    static UIGraphicsImageRendererFormat preferred() { return {}; }
    // The simulated phone's screen is scale 3; the window host sets the real screen's scale.
    static CGFloat defaultScale();
    static void setDefaultScale(CGFloat scale);
};

class UIGraphicsImageRendererContext {
public:
    UIGraphicsImageRendererContext(CGContext& context, const UIGraphicsImageRendererFormat& format)
        : context_(context), format_(format) {}

    CGContext& cgContext() { return context_; }
    const UIGraphicsImageRendererFormat& format() const { return format_; }
    // What is drawn so far.
    UIImage currentImage() const;
    void fill(const CGRect& rect) { context_.fill(rect); }
    void stroke(const CGRect& rect) { context_.stroke(rect); }
    void clip(const CGRect& rect) { context_.clip(rect); }

private:
    CGContext& context_;
    UIGraphicsImageRendererFormat format_;
};

// Draws into a fresh bitmap of `size` points and hands back the image. While the actions
// run, the bitmap is the current context, so UIBezierPath::fill and UIImage::draw go into it.
class UIGraphicsImageRenderer {
public:
    using Actions = std::function<void(UIGraphicsImageRendererContext&)>;

    explicit UIGraphicsImageRenderer(CGSize size, UIGraphicsImageRendererFormat format = {});
    explicit UIGraphicsImageRenderer(const CGRect& bounds, UIGraphicsImageRendererFormat format = {});

    // An empty image when the size is empty or too large to allocate.
    UIImage image(const Actions& actions) const;
    std::optional<foundation::Data> pngData(const Actions& actions) const;
    std::optional<foundation::Data> jpegData(CGFloat compressionQuality, const Actions& actions) const;

    const UIGraphicsImageRendererFormat& format() const { return format_; }

private:
    CGRect bounds_;
    UIGraphicsImageRendererFormat format_;
};

}  // namespace ui
