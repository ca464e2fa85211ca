#pragma once

#include "declarative/View.hpp"
#include "ui/UIColor.hpp"

namespace declarative {

// A colour, as a value and as a view that fills the space offered to it. Dynamic colours stay
// dynamic and resolve against the colour scheme where they are drawn.
class Color : public View {
public:
    // Clear.
    Color();
    // Color(uiColor:)
    Color(ui::UIColor color);
    Color(double red, double green, double blue, double opacity = 1);

    static Color clear();
    static Color black();
    static Color white();
    static Color gray();
    static Color red();
    static Color green();
    static Color blue();
    static Color orange();
    static Color yellow();
    // The label colours of the platform (dynamic) and its accent (system blue).
    static Color primary();
    static Color secondary();
    static Color accentColor();

    const ui::UIColor& uiColor() const { return color_; }
    // The colour with its opacity multiplied by `value`.
    Color opacity(double value) const;

    friend bool operator==(const Color& a, const Color& b) { return a.color_ == b.color_; }

private:
    ui::UIColor color_;
};

}  // namespace declarative
