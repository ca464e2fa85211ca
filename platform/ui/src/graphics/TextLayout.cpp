/*
 * Lays out attributed text with Pango and paints it through Cairo, using points for distances and
 * UTF-8 byte offsets for text positions. The constructor turns the text runs into Pango
 * attributes, lets Pango break the lines, then records a placement for each kept line that adds
 * paragraph spacing, indent and alignment to Pango's own geometry. Drawing, hit testing and carets
 * go through these placements, because Pango knows nothing of the shifts. Colours are resolved
 * during construction, so a change of traits needs a new layout.
 */
#include "ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "CairoSupport.hpp"
#include "PangoSupport.hpp"
#include "ui/CGContext.hpp"

namespace ui {

namespace {

constexpr double kPango = PANGO_SCALE;

// The clamp keeps the result inside an int: 1e6 points times 1024 is about 1.02e9, below the
// 32-bit limit of 2.1e9. For example, 1.5 points becomes 1536 units.
int toPango(CGFloat points) { return int(std::lround(std::clamp(points, -1e6, 1e6) * kPango)); }
CGFloat fromPango(int units) { return units / kPango; }

// Pango takes 16-bit colour channels; values outside 0 to 1 are clamped first, so 0.5 gives 32768
// and 1.2 gives 65535.
guint16 channel(CGFloat v) { return guint16(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); }

// The offsets are bytes and the end is exclusive. The list takes ownership of the attribute, so
// callers must not free it or insert it twice.
void insertAttribute(PangoAttrList* list, PangoAttribute* attribute, std::size_t start, std::size_t end) {
    attribute->start_index = guint(start);
    attribute->end_index = guint(end);
    pango_attr_list_insert(list, attribute);
}

PangoUnderline pangoUnderline(NSUnderlineStyle style) {
    switch (style) {
        case NSUnderlineStyle::none:
            return PANGO_UNDERLINE_NONE;
        case NSUnderlineStyle::single:
            return PANGO_UNDERLINE_SINGLE;
        // Pango has no thick underline, so this style draws the same as a single one.
        case NSUnderlineStyle::thick:
            return PANGO_UNDERLINE_SINGLE;
        case NSUnderlineStyle::doubleLine:
            return PANGO_UNDERLINE_DOUBLE;
    }
    // Reached only by a value that matches none of the enumerators above, such as one cast from an
    // integer.
    return PANGO_UNDERLINE_SINGLE;
}

// The attribute list for the runs, every colour resolved now (current traits).
PangoAttrList* makeAttributes(const NSAttributedString& text) {
    // The caller owns the returned list and has to release its reference.
    PangoAttrList* list = pango_attr_list_new();
    for (const auto& run : text.runs()) {
        // Run ranges go to Pango unchanged, so they must be byte offsets into the same text that
        // the layout is given.
        const std::size_t s = run.range.location, e = run.range.end();
        const TextAttributes& a = run.attributes;
        const UIFont font = a.font.value_or(UIFont::systemFont(kDefaultTextFontSize));
        FontDescriptionPtr description = fontDescription(font);
        // The attribute keeps its own copy of the description, so the smart pointer may free it at
        // the end of this pass.
        insertAttribute(list, pango_attr_font_desc_new(description.get()), s, e);
        if (font.hasMonospacedDigits() || font.hasLowercaseNumbers()) {
            // OpenType feature tags: tnum gives all digits one width, onum selects old-style
            // figures. Both go into a single attribute when the font asks for both.
            const char* features = font.hasMonospacedDigits() && font.hasLowercaseNumbers() ? "tnum=1,onum=1"
                                   : font.hasMonospacedDigits()                             ? "tnum=1"
                                                                                            : "onum=1";
            insertAttribute(list, pango_attr_font_features_new(features), s, e);
        }

        const CGColor fg = a.foregroundColor ? a.foregroundColor->cgColor() : CGColor::black();
        insertAttribute(list, pango_attr_foreground_new(channel(fg.red), channel(fg.green), channel(fg.blue)),
                        s, e);
        // A Pango colour attribute carries only red, green and blue, so opacity needs an attribute
        // of its own.
        insertAttribute(list, pango_attr_foreground_alpha_new(channel(fg.alpha)), s, e);
        if (a.backgroundColor) {
            const CGColor bg = a.backgroundColor->cgColor();
            insertAttribute(
                list, pango_attr_background_new(channel(bg.red), channel(bg.green), channel(bg.blue)), s, e);
            insertAttribute(list, pango_attr_background_alpha_new(channel(bg.alpha)), s, e);
        }
        if (a.kern && *a.kern != 0)
            insertAttribute(list, pango_attr_letter_spacing_new(toPango(*a.kern)), s, e);
        if (a.strikethroughStyle && *a.strikethroughStyle != NSUnderlineStyle::none) {
            insertAttribute(list, pango_attr_strikethrough_new(TRUE), s, e);
            // Without a colour of its own the line takes the run's text colour, already resolved
            // above.
            const CGColor c = a.strikethroughColor ? a.strikethroughColor->cgColor() : fg;
            insertAttribute(
                list, pango_attr_strikethrough_color_new(channel(c.red), channel(c.green), channel(c.blue)),
                s, e);
        }
        if (a.underlineStyle && *a.underlineStyle != NSUnderlineStyle::none) {
            insertAttribute(list, pango_attr_underline_new(pangoUnderline(*a.underlineStyle)), s, e);
            const CGColor c = a.underlineColor ? a.underlineColor->cgColor() : fg;
            insertAttribute(list,
                            pango_attr_underline_color_new(channel(c.red), channel(c.green), channel(c.blue)),
                            s, e);
        }
        // A positive rise lifts the text above the baseline, a negative one lowers it.
        if (a.baselineOffset && *a.baselineOffset != 0)
            insertAttribute(list, pango_attr_rise_new(toPango(*a.baselineOffset)), s, e);
    }
    return list;
}

// Pango needs valid UTF-8; invalid bytes become '?' one for one, so offsets stay the same.
std::string sanitisedUTF8(const std::string& text) {
    std::string out = text;
    const char* end = nullptr;
    std::size_t from = 0;
    while (!g_utf8_validate(out.data() + from, gssize(out.size() - from), &end)) {
        const std::size_t bad = std::size_t(end - out.data());
        out[bad] = '?';
        from = bad + 1;
    }
    return out;
}

}  // namespace

// Owns the Pango layout together with the placements, whose line pointers lead into it. Both must
// be replaced together.
struct TextLayout::Impl {
    std::unique_ptr<PangoLayout, GObjectDeleter<PangoLayout>> layout;
    struct Placement {
        // Borrowed from the layout without a reference. Changing the text, width or another
        // setting makes Pango discard its lines, so no setter may run once placements exist.
        PangoLayoutLine* line = nullptr;
        CGFloat x = 0;             // where the line's logical box starts, in layout coordinates
        CGFloat lineLogicalX = 0;  // the line's own logical origin (Pango)
        CGFloat pangoTop = 0;      // the line's top in Pango's layout coordinates
        CGFloat top = 0;           // and in ours (after paragraph spacing)
        CGFloat height = 0;
        CGFloat baseline = 0;  // in ours
    };
    std::vector<Placement> placements;

    // Picks the first line whose bottom lies below y. With lines at 0 to 20 and 30 to 50, y = 25
    // falls in the gap and gives the second line, y = -5 the first and y = 90 the last. Null means
    // there are no lines; callers that need an exact hit must check the vertical bounds
    // themselves.
    const Placement* placementForY(CGFloat y) const {
        if (placements.empty()) return nullptr;
        for (const Placement& p : placements)
            if (y < p.top + p.height) return &p;
        return &placements.back();
    }
};

// The order of steps matters: text, attributes, width and wrapping must be set before the line
// count is first asked for, since that makes Pango break the lines. Placements come last, after
// the final setter.
TextLayout::TextLayout(const NSAttributedString& text, const Options& options)
    : text_(text), impl_(std::make_unique<Impl>()) {
    PangoLayout* layout = pango_layout_new(textContext());
    impl_->layout.reset(layout);
    // Sanitising keeps the byte length, so run offsets taken from the original text still fit this
    // copy.
    const std::string content = sanitisedUTF8(text.string());
    pango_layout_set_text(layout, content.data(), int(content.size()));
    // The base font gives empty text a line height and a baseline, since no run supplies a font
    // then.
    FontDescriptionPtr base = fontDescription(UIFont::systemFont(kDefaultTextFontSize));
    pango_layout_set_font_description(layout, base.get());
    PangoAttrList* attributes = makeAttributes(text);

    // Layout-wide settings come from the first paragraph's style, as Pango sets them per layout.
    const TextAttributes first = text.length() > 0 ? text.attributes(0) : TextAttributes{};
    const NSParagraphStyle style = first.paragraphStyle.value_or(NSParagraphStyle{});
    const UIFont firstFont = first.font.value_or(UIFont::systemFont(kDefaultTextFontSize));
    if (style.lineHeightMultiple > 0 || style.minimumLineHeight > 0 || style.maximumLineHeight > 0) {
        // The multiple is applied first, then the minimum, then the maximum, so the maximum wins
        // when they conflict. A font line height of 20 with multiple 1.5 and maximum 24 gives 30,
        // then 24.
        CGFloat height =
            firstFont.lineHeight() * (style.lineHeightMultiple > 0 ? style.lineHeightMultiple : 1);
        if (style.minimumLineHeight > 0) height = std::max(height, style.minimumLineHeight);
        if (style.maximumLineHeight > 0) height = std::min(height, style.maximumLineHeight);
        insertAttribute(attributes, pango_attr_line_height_new_absolute(toPango(height)), 0, content.size());
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference to the list, so ours is dropped here.
    pango_attr_list_unref(attributes);

    // The part of the indent that all lines share is kept out of Pango: it narrows the width here
    // and is added back to x on placement. With first-line indent 20 and head indent 10, the base
    // is 10 and Pango is told only the remaining 10.
    const CGFloat indentBase = std::max(0.0, std::min(style.firstLineHeadIndent, style.headIndent));
    const bool wraps = std::isfinite(options.width) && options.width > 0;
    // At least one unit, because Pango reads a negative width as no width at all and would stop
    // wrapping when the indent exceeds the available space.
    if (wraps) pango_layout_set_width(layout, std::max(1, toPango(options.width - indentBase)));
    // A negative value makes a hanging indent in Pango: with first-line indent 0 and head indent
    // 15 it gets -15, which moves the later lines in instead of the first.
    pango_layout_set_indent(layout, toPango(style.firstLineHeadIndent - style.headIndent));
    pango_layout_set_spacing(layout, toPango(std::max(0.0, style.lineSpacing)));
    pango_layout_set_justify(layout, style.alignment == NSTextAlignment::justified);

    // When the options give a break mode or a line limit, text wraps at words whatever the mode
    // is; the mode then only decides how the last allowed line is shortened.
    const bool labelMode = options.lineBreakMode.has_value() || options.maximumNumberOfLines > 0;
    const NSLineBreakMode mode = options.lineBreakMode.value_or(style.lineBreakMode);
    auto ellipsizeFor = [](NSLineBreakMode m) {
        return m == NSLineBreakMode::byTruncatingHead     ? PANGO_ELLIPSIZE_START
               : m == NSLineBreakMode::byTruncatingMiddle ? PANGO_ELLIPSIZE_MIDDLE
               : m == NSLineBreakMode::byTruncatingTail   ? PANGO_ELLIPSIZE_END
                                                          : PANGO_ELLIPSIZE_NONE;
    };
    bool onePerParagraph = false;
    if (labelMode || mode == NSLineBreakMode::byWordWrapping) {
        // Breaks between words, and inside a word only when it does not fit on a line by itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    } else if (mode == NSLineBreakMode::byCharWrapping) {
        pango_layout_set_wrap(layout, PANGO_WRAP_CHAR);
    } else {
        onePerParagraph = true;
    }
    std::size_t keepLines = 0;  // 0: all
    if (onePerParagraph && wraps) {
        // Each paragraph stays one line: shortened with an ellipsis, or clipped.
        if (ellipsizeFor(mode) != PANGO_ELLIPSIZE_NONE) {
            // The layout height is still at Pango's default here, with which ellipsizing keeps one
            // line per paragraph.
            pango_layout_set_ellipsize(layout, ellipsizeFor(mode));
        } else {
            pango_layout_set_width(layout, -1);  // clipped when drawn
        }
    } else if (onePerParagraph) {
        pango_layout_set_width(layout, -1);
    }
    // Asking for the count forces a layout with the settings made so far.
    if (options.maximumNumberOfLines > 0 &&
        std::size_t(pango_layout_get_line_count(layout)) > options.maximumNumberOfLines) {
        truncated_ = true;
        // Pango needs a width to ellipsize against. In the other cases the surplus lines are
        // simply not placed.
        if (ellipsizeFor(mode) != PANGO_ELLIPSIZE_NONE && wraps) {
            // A height that holds exactly the allowed lines makes Pango end the last with an ellipsis.
            PangoLayoutLine* last =
                pango_layout_get_line_readonly(layout, int(options.maximumNumberOfLines) - 1);
            // The bottom edge must be read before the setters below, as they discard the lines and
            // leave the last pointer and the iterator stale. Two lines of 20 points give a bottom
            // of 40 points, or 40960 units.
            PangoLayoutIter* iter = pango_layout_get_iter(layout);
            int bottom = 0;
            do {
                if (pango_layout_iter_get_line_readonly(iter) == last) {
                    PangoRectangle logical;
                    pango_layout_iter_get_line_extents(iter, nullptr, &logical);
                    bottom = logical.y + logical.height;
                    break;
                }
            } while (pango_layout_iter_next_line(iter));
            pango_layout_iter_free(iter);
            pango_layout_set_ellipsize(layout, ellipsizeFor(mode));
            pango_layout_set_height(layout, bottom);
        }
        // Also caps the placement loop, so the limit holds whether or not an ellipsis was made.
        keepLines = options.maximumNumberOfLines;
    }
    // Makes Pango lay out again if needed. From here on the layout is only read, which keeps the
    // line pointers stored below valid.
    if (pango_layout_is_ellipsized(layout)) truncated_ = true;

    // Place the lines: paragraph spacing pushes each new paragraph down; alignment per paragraph.
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    CGFloat offset = 0;
    CGFloat previousParagraphSpacing = 0;
    CGFloat widest = 0;
    // Alignment without a wrap width depends on the widest line, so lines are first collected here
    // and get their final x in a second pass.
    struct Pending {
        Impl::Placement placement;
        CGFloat width;
        NSTextAlignment alignment;
        bool rightToLeft;
        NSRange range;
    };
    std::vector<Pending> pending;
    // Pango reports one line even for empty text. Skipping it leaves lines_ and the placements
    // empty, which the other methods test for.
    if (!content.empty()) {
        do {
            if (keepLines && pending.size() == keepLines) break;
            PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter);
            PangoRectangle logical, lineLogical;
            pango_layout_iter_get_line_extents(iter, nullptr, &logical);
            pango_layout_line_get_extents(line, nullptr, &lineLogical);
            const std::size_t start = std::size_t(line->start_index);
            // A trailing newline makes a last, empty line that starts at the end of the text,
            // where no attributes exist; it takes those of the text's start.
            const TextAttributes here = start < text.length() ? text.attributes(start) : first;
            const NSParagraphStyle paragraph = here.paragraphStyle.value_or(NSParagraphStyle{});
            // Wrapped lines of one paragraph add nothing. After spacing 8 and with 4 before the
            // next paragraph, offset grows by 12, and all following lines keep that shift.
            if (line->is_paragraph_start && !pending.empty())
                offset += previousParagraphSpacing + std::max(0.0, paragraph.paragraphSpacingBefore);
            previousParagraphSpacing = std::max(0.0, paragraph.paragraphSpacing);
            Impl::Placement p;
            p.line = line;
            p.lineLogicalX = fromPango(lineLogical.x);
            p.pangoTop = fromPango(logical.y);
            p.top = p.pangoTop + offset;
            p.height = fromPango(logical.height);
            p.baseline = fromPango(pango_layout_iter_get_baseline(iter)) + offset;
            p.x = indentBase + fromPango(logical.x);
            const CGFloat width = fromPango(logical.width);
            // Measured before alignment moves the lines, so it includes indents but no centring.
            widest = std::max(widest, p.x + width);
            pending.push_back({p,
                               width,
                               paragraph.alignment,
                               line->resolved_dir == PANGO_DIRECTION_RTL,
                               {start, std::size_t(line->length)}});
        } while (pango_layout_iter_next_line(iter));
    }
    pango_layout_iter_free(iter);
    if (keepLines && pending.size() < std::size_t(pango_layout_get_line_count(layout))) truncated_ = true;

    // Clipped lines were laid out without a width, so Pango never reports them as shortened. The
    // small tolerance absorbs rounding errors.
    if (onePerParagraph && wraps && widest > options.width + 1e-6) truncated_ = true;
    // Without a wrap width, the widest line serves as the column in which the others are centred
    // or set right.
    const CGFloat available = wraps ? options.width : widest;
    for (Pending& item : pending) {
        NSTextAlignment alignment = item.alignment;
        // Natural and justified lines start at the side their resolved direction asks for; Pango
        // does the stretching of justified ones itself.
        if (alignment == NSTextAlignment::natural || alignment == NSTextAlignment::justified)
            alignment = item.rightToLeft ? NSTextAlignment::right : NSTextAlignment::left;
        // In a column of 100 points, a 40-point line starts at 60 when set right and at 30 when
        // centred. Left-aligned lines keep the x found earlier.
        if (alignment == NSTextAlignment::right) item.placement.x = available - item.width;
        if (alignment == NSTextAlignment::center) item.placement.x = (available - item.width) / 2;
        // Both vectors grow in step, because selectionRects uses one index for the two.
        impl_->placements.push_back(item.placement);
        const Impl::Placement& p = item.placement;
        lines_.push_back({item.range, {p.x, p.top, item.width, p.height}, p.baseline});
    }
    if (!lines_.empty()) size_ = {widest, lines_.back().rect.maxY()};
}

// These are defined here because Impl is complete only in this file, and unique_ptr needs the full
// type to delete it. Moving leaves the Pango layout at its address, so the borrowed line pointers
// stay valid; the source is left with a null impl_ and must not be queried.
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

CGFloat TextLayout::firstBaseline() const {
    if (!lines_.empty()) return lines_.front().baseline;
    // Without text, Pango still offers one line in the base font, so an empty layout can be
    // aligned by its baseline.
    PangoLayoutIter* iter = pango_layout_get_iter(impl_->layout.get());
    const CGFloat baseline = fromPango(pango_layout_iter_get_baseline(iter));
    pango_layout_iter_free(iter);
    return baseline;
}

CGFloat TextLayout::lastBaseline() const { return lines_.empty() ? firstBaseline() : lines_.back().baseline; }

// Strict hit test: a point between, above or below the lines, or beyond either end of a line,
// gives nothing. The result is the first byte of the character hit; trailing is ignored, so its
// right half counts as the same character.
std::optional<std::size_t> TextLayout::characterIndex(CGPoint point) const {
    const Impl::Placement* p = impl_->placementForY(point.y);
    if (!p || point.y < p->top || point.y >= p->top + p->height) return std::nullopt;
    int index = 0, trailing = 0;
    // Undoes the line's shift, turning the point into an x within Pango's own line.
    const int x = toPango(point.x - p->x + p->lineLogicalX);
    if (!pango_layout_line_x_to_index(p->line, x, &index, &trailing)) return std::nullopt;
    if (std::size_t(index) >= text_.length()) return std::nullopt;
    return std::size_t(index);
}

// Lenient counterpart of characterIndex, for placing a caret: points outside the text go to the
// nearest line, and Pango's result is used even when x misses the line, as it then names the
// nearer end.
std::size_t TextLayout::closestPosition(CGPoint point) const {
    const Impl::Placement* p = impl_->placementForY(point.y);
    if (!p) return 0;
    int index = 0, trailing = 0;
    pango_layout_line_x_to_index(p->line, toPango(point.x - p->x + p->lineLogicalX), &index, &trailing);
    const char* textStart = pango_layout_get_text(impl_->layout.get());
    // Trailing counts characters, not bytes, so it is stepped through the text. A hit on the right
    // half of a two-byte character at byte 3 gives index 3 and trailing 1, hence position 5.
    const char* position = g_utf8_offset_to_pointer(textStart + index, trailing);
    return std::min(text_.length(), std::size_t(position - textStart));
}

CGRect TextLayout::caretRect(std::size_t index) const {
    index = std::min(index, text_.length());
    PangoRectangle strong;
    pango_layout_get_cursor_pos(impl_->layout.get(), int(index), &strong, nullptr);
    const CGFloat pangoY = fromPango(strong.y);
    CGFloat x = fromPango(strong.x), y = pangoY;
    for (const Impl::Placement& p : impl_->placements) {
        // Finds the line by Pango's own y, before paragraph spacing. If no placement matches, as
        // with empty text, Pango's position is returned unshifted.
        if (pangoY + 1e-6 >= p.pangoTop && pangoY < p.pangoTop + p.height) {
            // Pango's caret x is in its own layout coordinates; shift it as the line was shifted.
            int lineX = 0;
            pango_layout_line_index_to_x(p.line, int(index), FALSE, &lineX);
            x = p.x - p.lineLogicalX + fromPango(lineX);
            y = p.top + (pangoY - p.pangoTop);
            break;
        }
    }
    return {x, y, 2, fromPango(strong.height)};
}

std::vector<CGRect> TextLayout::selectionRects(NSRange range) const {
    std::vector<CGRect> rects;
    if (!range.found() || range.length == 0) return rects;
    const std::size_t end = std::min(range.end(), text_.length());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TextLayoutLine& line = lines_[i];
        const Impl::Placement& p = impl_->placements[i];
        const std::size_t start = std::max(range.location, line.range.location);
        const std::size_t stop = std::min(end, line.range.end());
        // Skips lines the selection does not touch, and empty lines.
        if (start >= stop) continue;
        int* ranges = nullptr;
        int count = 0;
        // One stretch of text can cover several separate pieces of a line when left-to-right and
        // right-to-left text mix. Pango returns them as pairs of edges in an array that the caller
        // must free.
        pango_layout_line_get_x_ranges(p.line, int(start), int(stop), &ranges, &count);
        for (int k = 0; k < count; ++k) {
            const CGFloat x0 = fromPango(ranges[2 * k]), x1 = fromPango(ranges[2 * k + 1]);
            rects.push_back({p.x - p.lineLogicalX + x0, p.top, x1 - x0, p.height});
        }
        g_free(ranges);
    }
    return rects;
}

// Only an exact hit on a character counts, so a click in the blank space after a link does not
// open it.
std::optional<std::string> TextLayout::link(CGPoint point) const {
    const auto index = characterIndex(point);
    if (!index) return std::nullopt;
    return text_.attributes(*index).link;
}

void TextLayout::draw(CGContext& context, CGPoint origin) const {
    if (impl_->placements.empty()) return;
    cairo_t* cr = cairoOf(context);
    const CGRect box = CGRect{origin, size_}.insetBy(-4, -4);
    // All four corners are transformed, since under a rotation two opposite corners no longer
    // bound the box.
    double xs[4] = {box.minX(), box.maxX(), box.minX(), box.maxX()};
    double ys[4] = {box.minY(), box.minY(), box.maxY(), box.maxY()};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        minX = std::min(minX, xs[i]), minY = std::min(minY, ys[i]);
        maxX = std::max(maxX, xs[i]), maxY = std::max(maxY, ys[i]);
    }
    // Drops any path left over in the context before the text is drawn.
    cairo_new_path(cr);
    const Impl& impl = *impl_;
    paintWithEffects(context.impl(), CGRect{minX, minY, maxX - minX, maxY - minY}, [&](cairo_t* target) {
        for (const Impl::Placement& p : impl.placements) {
            // Cairo's current point marks the left end of the baseline, not the top of the line.
            cairo_move_to(target, origin.x + p.x - p.lineLogicalX, origin.y + p.baseline);
            pango_cairo_show_layout_line(target, p.line);
        }
    });
}

// Draws a sample into a throwaway bitmap, so that the font is loaded and its common glyphs are
// rasterised at this scale ahead of real use. Returns false for an unusable scale or when no
// bitmap can be made.
bool TextLayout::prepareFont(const UIFont& font, CGFloat scale) {
    // The letters and digits most texts in Latin script are made of.
    static constexpr std::string_view sample =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,:;!?'-()";
    // Written as a negation so that NaN is rejected as well.
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    TextAttributes attributes;
    attributes.font = font;
    const TextLayout layout(NSAttributedString(std::string(sample), attributes), {});
    const CGSize size = layout.size();
    // Rounds up and adds a spare pixel: 300.2 points at scale 2 gives 601 + 1 = 602 pixels.
    auto context = CGContext::bitmap(std::size_t(std::ceil(size.width * scale)) + 1,
                                     std::size_t(std::ceil(size.height * scale)) + 1, scale);
    if (!context) return false;
    layout.draw(*context, {0, 0});
    return true;
}

}  // namespace ui
