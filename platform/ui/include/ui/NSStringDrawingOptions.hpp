#pragma once

#include "ui/OptionSet.hpp"

namespace ui {

// usesLineFragmentOrigin: lay the text out in lines within the given width, measured from the
// top of the first line; without it the text is one line measured from its baseline.
enum class NSStringDrawingOptions : unsigned {
    none = 0,
    usesLineFragmentOrigin = 1 << 0,
    usesFontLeading = 1 << 1,
    truncatesLastVisibleLine = 1 << 5,
};

template <>
struct IsOptionSet<NSStringDrawingOptions> : std::true_type {};

}  // namespace ui
