/*
 * Turns UIFont values into the Pango objects that text is shaped and measured with, and measures
 * the face itself. A description carries family, weight, style and size, and is resolved against
 * the calling thread's context. The metrics function uses both: it describes a large font, loads
 * it through that context and divides the results by the size. Contexts belong to one thread each,
 * while the measured metrics are shared by all threads behind a mutex.
 */
#include "PangoSupport.hpp"

#include <map>
#include <mutex>
#include <utility>

namespace ui {
namespace {

// The two lightest names cross over: ultraLight becomes Pango's thin (100) and thin its ultralight
// (200), which keeps ultraLight the lighter one.
PangoWeight pangoWeight(UIFontWeight weight) {
    switch (weight) {
        case UIFontWeight::ultraLight:
            return PANGO_WEIGHT_THIN;
        case UIFontWeight::thin:
            return PANGO_WEIGHT_ULTRALIGHT;
        case UIFontWeight::light:
            return PANGO_WEIGHT_LIGHT;
        case UIFontWeight::regular:
            return PANGO_WEIGHT_NORMAL;
        case UIFontWeight::medium:
            return PANGO_WEIGHT_MEDIUM;
        case UIFontWeight::semibold:
            return PANGO_WEIGHT_SEMIBOLD;
        case UIFontWeight::bold:
            return PANGO_WEIGHT_BOLD;
        case UIFontWeight::heavy:
            return PANGO_WEIGHT_ULTRABOLD;
        case UIFontWeight::black:
            return PANGO_WEIGHT_HEAVY;
    }
    return PANGO_WEIGHT_NORMAL;
}

}  // namespace

PangoContext* textContext() {
    // Built on a thread's first call and released when that thread ends, so callers borrow the
    // pointer: they must not unref it or keep it past the thread.
    thread_local std::unique_ptr<PangoContext, GObjectDeleter<PangoContext>> context = [] {
        PangoFontMap* map = pango_cairo_font_map_get_default();
        std::unique_ptr<PangoContext, GObjectDeleter<PangoContext>> made(pango_font_map_create_context(map));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(made.get(), options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(made.get(), 72);
        pango_context_set_round_glyph_positions(made.get(), FALSE);
        return made;
    }();
    return context.get();
}

FontDescriptionPtr fontDescription(const UIFont& font) {
    FontDescriptionPtr description(pango_font_description_new());
    // Only Inter is named: emoji come through fontconfig's fallback for what Inter lacks. Naming
    // the emoji font in the family list would make Pango take its keycap glyphs for digits.
    pango_font_description_set_family(description.get(), "Inter");
    pango_font_description_set_weight(description.get(), pangoWeight(font.weight()));
    pango_font_description_set_style(description.get(),
                                     font.isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in device units and ignores the context's resolution; 16 points become
    // 16 * 1024 = 16384 Pango units.
    pango_font_description_set_absolute_size(description.get(), font.pointSize() * PANGO_SCALE);
    return description;
}

FontMetricsPerEm fontMetricsPerEm(UIFontWeight weight, bool italic) {
    static std::mutex mutex;
    static std::map<std::pair<UIFontWeight, bool>, FontMetricsPerEm> cache;
    // Held through the measuring too, so threads asking for the same key at once measure it only
    // once.
    std::lock_guard lock(mutex);
    const auto key = std::pair{weight, italic};
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // Measured at 1000 units and divided back: an ascent of 992000 Pango units is 968.75 units, or
    // 0.96875 em.
    constexpr double em = 1000;
    FontMetricsPerEm metrics;
    UIFont font = UIFont::systemFont(em, weight).withItalic(italic);
    FontDescriptionPtr description = fontDescription(font);
    PangoContext* context = textContext();
    // Metrics of the face itself: the font set's would include the fallback fonts' extremes.
    if (PangoFont* loaded = pango_context_load_font(context, description.get())) {
        if (PangoFontMetrics* m = pango_font_get_metrics(loaded, nullptr)) {
            metrics.ascent = pango_font_metrics_get_ascent(m) / double(PANGO_SCALE) / em;
            metrics.descent = pango_font_metrics_get_descent(m) / double(PANGO_SCALE) / em;
            pango_font_metrics_unref(m);
        }
        // The scaled font is owned by `loaded`, so it is used before the unref below and not
        // destroyed here.
        if (cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(loaded))) {
            cairo_text_extents_t extents;
            cairo_scaled_font_text_extents(scaled, "H", &extents);
            if (extents.height > 0) metrics.capHeight = extents.height / em;
            cairo_scaled_font_text_extents(scaled, "x", &extents);
            if (extents.height > 0) metrics.xHeight = extents.height / em;
        }
        g_object_unref(loaded);
    }
    // Values that could not be measured keep the struct's defaults, and those are cached as well.
    cache.emplace(key, metrics);
    return metrics;
}

}  // namespace ui
