#pragma once

#include <memory>
#include <string>

#include "ui/UIFont.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The onboarding pages' centred, wrapping text in the kit's text colour, placed by constraints.
std::shared_ptr<ui::UILabel> makeOnboardingTextLabel(const std::string& text, const ui::UIFont& font);

}  // namespace zova
