#include "Presentation/SharedElements/Views/Tags/HabitIndicatorView.hpp"

#include "Presentation/SharedElements/Views/Style/KitColors.hpp"

namespace zova {

HabitIndicatorView::HabitIndicatorView() : UIView({{0, 0}, {side, side}}) {
    setBackgroundColor(KitColors::warning());
    layer()->setBorderColor(KitColors::screenBackground().cgColor());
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
