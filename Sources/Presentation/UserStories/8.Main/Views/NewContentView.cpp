/*
 * Keeps the marker transparent until configure() receives a kind other than notNew, and rounds it
 * by half its height on each layout, so a square frame gives a circle.
 */
#include "Presentation/UserStories/8.Main/Views/NewContentView.hpp"

#include "Core/Theme/Palette.hpp"

namespace zova {

NewContentView::NewContentView(const ui::CGRect& frame) : ui::UIView(frame) {
    setBackgroundColor(Palette::red());
    setAlpha(0);
}

void NewContentView::configure(const ConfigurationModel& model) {
    // The constructor's alpha of 0 already matches the initial notNew.
    if (model.isNew == isNew_) return;
    isNew_ = model.isNew;
    setAlpha(isNew_ == NewContentType::notNew ? 0 : 1);
}

void NewContentView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    layer()->setCornerRadius(bounds().size.height / 2);
    layer()->setMasksToBounds(true);
}

}  // namespace zova
