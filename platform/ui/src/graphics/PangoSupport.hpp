#pragma once

// Internal: the Pango objects behind fonts and text layout.

#include <pango/pangocairo.h>

#include <memory>

#include "ui/UIFont.hpp"

namespace ui {

struct FontDescriptionDeleter {
    void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
using FontDescriptionPtr = std::unique_ptr<PangoFontDescription, FontDescriptionDeleter>;

template <typename T>
struct GObjectDeleter {
    void operator()(T* object) const { g_object_unref(object); }
};

// This thread's Pango context for shaping and measuring: no hinting and unrounded glyph
// positions, so that layout in points is the same at every display scale.
PangoContext* textContext();

// Inter at the font's size, weight and style; emoji reach Noto Color Emoji through fallback.
FontDescriptionPtr fontDescription(const UIFont& font);

// The system face's metrics for one em, by weight and style (cached).
struct FontMetricsPerEm {
    double ascent = 0.96875;
    double descent = 0.2421875;
    double capHeight = 0.727;
    double xHeight = 0.546;
};
FontMetricsPerEm fontMetricsPerEm(UIFontWeight weight, bool italic);

}  // namespace ui
