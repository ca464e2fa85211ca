#pragma once

namespace ui {

// natural: left in left-to-right text, right in right-to-left text.
enum class NSTextAlignment { left, center, right, justified, natural };

}  // namespace ui
