#include "Presentation/SharedElements/Views/Tags/HabitIndicatorView.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

HabitIndicatorView::HabitIndicatorView() : UIView({{0, 0}, {side, side}}) {
    setBackgroundColor(Palette::warning());
    layer()->setBorderColor(Palette::screenBackground().cgColor());
    layer()->setBorderWidth(2);
    isUserInteractionEnabled = false;
    setHidden(true);
}

void HabitIndicatorView::update(bool isActive) { setHidden(!isActive); }

void HabitIndicatorView::layoutSubviews() {
    UIView::layoutSubviews();
    layer()->setCornerRadius(bounds().size.height / 2);
}

}  // namespace zova
