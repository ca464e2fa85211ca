#pragma once

namespace ui {

// `defaultStyle` is the platform's `.default`: dark content on light, light on dark.
enum class UIStatusBarStyle { defaultStyle, lightContent, darkContent };
enum class UIStatusBarAnimation { none, fade, slide };

}  // namespace ui
