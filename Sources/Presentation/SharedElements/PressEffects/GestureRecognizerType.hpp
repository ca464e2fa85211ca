#pragma once

namespace zova {

// Which recogniser carries a view's press highlight: `nonScrollable` gives way to vertical
// scrolling and leaves touches on buttons alone; `button` behaves exactly like `default`.
enum class GestureRecognizerType { default_, nonScrollable, button };

}  // namespace zova
