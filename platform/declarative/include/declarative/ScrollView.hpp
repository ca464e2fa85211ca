#pragma once

#include <optional>

#include "declarative/View.hpp"

namespace declarative {

// Content larger than the space offered, scrolled along `axes`: the content is offered
// unbounded space along them. Scroll positions survive updates.
View ScrollView(AxisSet axes, bool showsIndicators, View content);
inline View ScrollView(View content) { return ScrollView(AxisSet::vertical, true, std::move(content)); }
inline View ScrollView(AxisSet axes, View content) { return ScrollView(axes, true, std::move(content)); }

}  // namespace declarative
