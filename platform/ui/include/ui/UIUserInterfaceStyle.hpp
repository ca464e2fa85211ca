#pragma once

namespace ui {

enum class UIUserInterfaceStyle { unspecified, light, dark };

}  // namespace ui
