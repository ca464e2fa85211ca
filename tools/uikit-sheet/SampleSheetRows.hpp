#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace zova {

// The sample sheet's page of rows and headers: a screen header with a close button, a section
// header, the settings rows on a rounded card, language rows and a section header with "see all".
// Lays itself out in `view` (the page's root view).
void buildRowsAndHeadersPage(const std::shared_ptr<ui::UIView>& view);

}  // namespace zova
