#pragma once

// Internal: a parsed SVG document (librsvg), shareable between images and threads.

#include <cairo.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "foundation/Error.hpp"
#include "ui/CGRect.hpp"
#include "ui/CGSize.hpp"

typedef struct _RsvgHandle RsvgHandle;

namespace ui {

class SvgDocument {
public:
    // `stylesheet` (CSS) is applied over the document's own styles.
    static std::expected<std::shared_ptr<SvgDocument>, foundation::Error> parse(
        std::span<const std::uint8_t> bytes, const std::string& stylesheet = {});
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // The document's own size in CSS pixels (= points); the view box when it has no size.
    CGSize intrinsicSize() const { return size_; }
    // Draws the document fitted into `viewport` (user space of `cr`), keeping its aspect.
    void render(cairo_t* cr, const CGRect& viewport) const;
    // The most pixels the document may be rasterised to: the image budget, divided among its
    // filter primitives (a blur or a lighting pass costs far more per pixel than a path does).
    std::size_t pixelBudget() const { return pixelBudget_; }
    // Drawn straight onto a target only while this holds; otherwise through a bitmap under budget.
    bool isCheapToRenderDirectly() const { return filterPrimitives_ == 0; }

    // What the document was parsed from, kept so another thread can parse a handle of its own:
    // renders of one handle take turns, so a long one on a worker would hold up the main
    // thread's small drawings of the same picture. Documents parsed from equal bytes and
    // stylesheet share one source while any of them (or a handle parsed from it) lives, and with
    // it `picture`: a number no other source has had, telling images whose drawings are the
    // same pixels at each size.
    struct Source {
        std::vector<std::uint8_t> bytes;
        std::string stylesheet;
        std::uint64_t picture = 0;
    };
    const std::shared_ptr<const Source>& source() const { return source_; }
    // Another handle of the document `source` was parsed for.
    static std::expected<std::shared_ptr<SvgDocument>, foundation::Error> parse(
        const std::shared_ptr<const Source>& source);

private:
    static std::expected<std::shared_ptr<SvgDocument>, foundation::Error> parse(
        std::span<const std::uint8_t> bytes, const std::string& stylesheet,
        std::shared_ptr<const Source> source);
    SvgDocument(RsvgHandle* handle, CGSize size, std::size_t filterPrimitives,
                std::shared_ptr<const Source> source);
    RsvgHandle* handle_;
    std::shared_ptr<const Source> source_;
    CGSize size_;
    std::size_t filterPrimitives_;
    std::size_t pixelBudget_;
    mutable std::mutex mutex_;  // librsvg handles are not safe to use from two threads at once
};

}  // namespace ui
