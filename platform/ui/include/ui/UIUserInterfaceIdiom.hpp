#pragma once

namespace ui {

enum class UIUserInterfaceIdiom { unspecified, phone, pad };

}  // namespace ui
