#pragma once

#include <optional>
#include <string>

#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/View.hpp"

namespace declarative {

// Read-only text in the environment's font and foreground style, wrapped at the width offered
// and as tall as its lines (at most `lineLimit` of them).
class Text : public View {
public:
    explicit Text(std::string text);
    Text(const char* text) : Text(std::string(text)) {}

    Text font(const Font& font) const;
    Text fontWeight(Font::Weight weight) const;
    Text bold() const { return fontWeight(Font::Weight::bold); }
    Text italic() const;
    Text foregroundColor(const Color& color) const;
    Text strikethrough(bool active = true) const;
    using View::foregroundStyle;

    const std::string& string() const { return spec_.text; }

    // What the text draws with, beyond the environment.
    struct Spec {
        std::string text;
        std::optional<Font> font;
        std::optional<Font::Weight> weight;
        bool italic = false;
        bool strikethrough = false;
        std::optional<Color> color;
    };

private:
    explicit Text(Spec spec);
    Spec spec_;
};

}  // namespace declarative
