#include "SvgDocument.hpp"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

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

// The sources of the documents alive, by a hash of what they hold, so that documents parsed
// from equal bytes and stylesheet share one (told equal by their bytes: two pictures whose
// hashes meet stay apart). A source leaves when the last document or drawing holding it lets
// it go.
class Sources {
public:
    using Source = SvgDocument::Source;

    static Sources& shared() {
        // Never destroyed: documents held by other statics let their sources go at exit.
        static auto* sources = new Sources();
        return *sources;
    }

    std::shared_ptr<const Source> of(std::span<const std::uint8_t> bytes, const std::string& stylesheet) {
        const std::size_t hash = hashOf(bytes, stylesheet);
        // Let go after the lock: the last hold of one makes it leave, which takes the lock.
        std::vector<std::shared_ptr<const Source>> others;
        std::lock_guard lock(mutex_);
        const auto [first, last] = byHash_.equal_range(hash);
        for (auto at = first; at != last; ++at) {
            auto source = at->second.source.lock();
            if (!source) continue;  // leaving
            if (source->stylesheet == stylesheet && std::ranges::equal(source->bytes, bytes)) return source;
            others.push_back(std::move(source));
        }
        auto source = std::shared_ptr<const Source>(std::make_shared<Registered>(
            Source{{bytes.begin(), bytes.end()}, stylesheet, nextPicture_++}, hash));
        byHash_.emplace(hash, Entry{source.get(), source});
        return source;
    }

private:
    // A source that leaves the registry as it goes.
    struct Registered : Source {
        Registered(Source source, std::size_t hash) : Source(std::move(source)), hash(hash) {}
        Registered(const Registered&) = delete;
        Registered& operator=(const Registered&) = delete;
        ~Registered() { Sources::shared().leave(this, hash); }
        std::size_t hash;
    };

    static std::size_t hashOf(std::span<const std::uint8_t> bytes, const std::string& stylesheet) {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const std::size_t h = std::hash<std::string_view>{}(text);
        return h ^ (std::hash<std::string>{}(stylesheet) + 0x9e3779b97f4a7c15u + (h << 6) + (h >> 2));
    }

    void leave(const Source* source, std::size_t hash) {
        std::lock_guard lock(mutex_);
        const auto [first, last] = byHash_.equal_range(hash);
        const auto going =
            std::find_if(first, last, [source](const auto& entry) { return entry.second.held == source; });
        if (going != last) byHash_.erase(going);
    }

    std::mutex mutex_;
    struct Entry {
        const Source* held;  // told apart while it leaves, when `source` no longer locks
        std::weak_ptr<const Source> source;
    };
    std::unordered_multimap<std::size_t, Entry> byHash_;
    std::uint64_t nextPicture_ = 1;
};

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
    return parse(bytes, stylesheet, nullptr);
}

std::expected<std::shared_ptr<SvgDocument>, foundation::Error> SvgDocument::parse(
    const std::shared_ptr<const Source>& source) {
    return parse(source->bytes, source->stylesheet, source);
}

std::expected<std::shared_ptr<SvgDocument>, foundation::Error> SvgDocument::parse(
    std::span<const std::uint8_t> bytes, const std::string& stylesheet,
    std::shared_ptr<const Source> source) {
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
    if (!source) source = Sources::shared().of(bytes, stylesheet);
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
