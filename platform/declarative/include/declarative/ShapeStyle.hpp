#pragma once

#include <variant>

#include "declarative/Color.hpp"
#include "declarative/LinearGradient.hpp"

namespace declarative {

// What fills a shape or colours text: a colour or a gradient (text takes the gradient's first
// colour).
class ShapeStyle {
public:
    ShapeStyle(Color color) : value_(std::move(color)) {}
    ShapeStyle(LinearGradient gradient) : value_(std::move(gradient)) {}

    const Color* color() const { return std::get_if<Color>(&value_); }
    const LinearGradient* gradient() const { return std::get_if<LinearGradient>(&value_); }
    // A colour standing for the style (a gradient's first colour).
    Color representativeColor() const;
    // The style as a view filling the space offered to it.
    View asView() const;
    friend bool operator==(const ShapeStyle&, const ShapeStyle&) = default;

private:
    std::variant<Color, LinearGradient> value_;
};

}  // namespace declarative
