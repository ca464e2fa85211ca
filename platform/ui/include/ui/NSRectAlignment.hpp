#pragma once

namespace ui {

// Where a boundary supplementary item sits on its section or layout: above the content or
// below it, centred or at the leading or trailing side when narrower than the section.
enum class NSRectAlignment { top, topLeading, topTrailing, bottom, bottomLeading, bottomTrailing };

}  // namespace ui
