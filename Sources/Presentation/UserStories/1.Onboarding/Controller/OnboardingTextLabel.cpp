/*
 * Makes the text label used by the start and welcome pages: zero lines means no line limit, and
 * the caller still has to add the label to a view and constrain it.
 */
#include "Presentation/UserStories/1.Onboarding/Controller/OnboardingTextLabel.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

std::shared_ptr<ui::UILabel> makeOnboardingTextLabel(const std::string& text, const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(Palette::text());
    label->setTextAlignment(ui::NSTextAlignment::center);
    label->setNumberOfLines(0);
    label->setTranslatesAutoresizingMaskIntoConstraints(false);
    return label;
}

}  // namespace zova
