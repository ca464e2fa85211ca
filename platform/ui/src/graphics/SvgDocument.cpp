#include "SvgDocument.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "ImageCodecs.hpp"

namespace ui {
namespace {

// Filtered rendering is never given fewer pixels than this, so a small icon with a shadow stays sharp.
constexpr std::size_t kLeastFilteredPixels = 256 * 256;
// What one filter primitive may cost, in pixels it processes: one blur over 2 Mpx.
constexpr std::size_t kFilterPixelsPerPrimitive = 2u * 1024u * 1024u;

// Filter primitives (<fe...> elements, with or without a prefix) and CSS filter functions.
std::size_t countFilterPrimitives(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::size_t count = 0;
    for (std::size_t at = text.find("fe"); at != std::string_view::npos; at = text.find("fe", at + 2)) {
        const bool elementStart = at > 0 && (text[at - 1] == '<' || text[at - 1] == ':');
        const bool named = at + 2 < text.size() && text[at + 2] >= 'A' && text[at + 2] <= 'Z';
        if (elementStart && named) ++count;
    }
    for (std::size_t at = text.find("filter"); at != std::string_view::npos; at = text.find("filter", at + 6))
        if (at + 6 < text.size() && (text[at + 6] == ':' || text[at + 6] == '=')) ++count;
    return count;
}

}  // namespace

SvgDocument::SvgDocument(RsvgHandle* handle, CGSize size, std::size_t filterPrimitives,
                         std::shared_ptr<const Source> source)
    : handle_(handle),
      source_(std::move(source)),
      size_(size),
      filterPrimitives_(filterPrimitives),
      pixelBudget_(filterPrimitives == 0 ? kMaxDecodedPixels
                                         : std::clamp(kFilterPixelsPerPrimitive / filterPrimitives,
                                                      kLeastFilteredPixels, kMaxDecodedPixels)) {}

std::expected<std::shared_ptr<SvgDocument>, foundation::Error> SvgDocument::parse(
    std::span<const std::uint8_t> bytes, const std::string& stylesheet) {
    GError* error = nullptr;
    // Flags 0: no external resources are loaded, only what the bytes hold.
    GInputStream* stream = g_memory_input_stream_new_from_data(bytes.data(), gssize(bytes.size()), nullptr);
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, nullptr, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    g_object_unref(stream);
    if (!handle) {
        std::string message = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        return std::unexpected(imageError(50, "SVG: " + message));
    }
    if (!stylesheet.empty() &&
        !rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(stylesheet.data()),
                                    stylesheet.size(), &error)) {
        if (error) g_error_free(error);
        error = nullptr;
    }
    gdouble width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        gboolean hasWidth, hasHeight, hasViewBox;
        RsvgLength w, h;
        RsvgRectangle viewBox;
        rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &w, &hasHeight, &h, &hasViewBox, &viewBox);
        if (hasViewBox) {
            width = viewBox.width;
            height = viewBox.height;
        }
    }
    if (!(width > 0 && height > 0) || width > kMaxDecodedSide || height > kMaxDecodedSide) {
        g_object_unref(handle);
        return std::unexpected(imageError(51, "SVG: the document has no usable size"));
    }
    auto source = std::make_shared<const Source>(Source{{bytes.begin(), bytes.end()}, stylesheet});
    return std::shared_ptr<SvgDocument>(
        new SvgDocument(handle, {width, height}, countFilterPrimitives(bytes), std::move(source)));
}

SvgDocument::~SvgDocument() { g_object_unref(handle_); }

void SvgDocument::render(cairo_t* cr, const CGRect& viewport) const {
    std::lock_guard lock(mutex_);
    const RsvgRectangle rect{viewport.minX(), viewport.minY(), viewport.width(), viewport.height()};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle_, cr, &rect, &error) && error) g_error_free(error);
}

}  // namespace ui
