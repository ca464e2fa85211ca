/*
 * Builds a rounded comment box whose whole area is a multiline text field, and fills it from a
 * model. Construction happens in two stages: the constructor makes the field, then make() adds it,
 * pins it and attaches the tap. The border depends on a stored flag and the background colour, and
 * is applied again at each layout pass.
 */
#include "Presentation/UserStories/17.Rate/Controller/Children/RateComment/RateCommentView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UITapGestureRecognizer.hpp"
#include "ui/UIViewGestureRecognizers.hpp"

namespace zova {

namespace {

std::shared_ptr<MultilineTextField> makeTextField() {
    auto field = MultilineTextField::make();
    // Clear, so the box's own background shows through the field.
    field->setBackgroundColor(ui::UIColor::clear());
    field->setTextAlignment(ui::NSTextAlignment::natural);
    field->setLeftViewOrigin({0, 0});
    field->setPlaceholderScrollEnabled(false);
    field->setScrollEnabled(false);
    field->setFont(Fonts::regular(17));
    field->setTextColor(Palette::text());
    field->setPlaceholderColor(Palette::muted());
    return field;
}

}  // namespace

RateCommentView::RateCommentView(Private) : textfield_(makeTextField()) {
    setBackgroundColor(Palette::rowBackground());
}

// The wiring is done here and not in the constructor because the tap handler needs a weak pointer,
// which exists only once a shared pointer owns the view.
std::shared_ptr<RateCommentView> RateCommentView::make() {
    auto view = std::make_shared<RateCommentView>(Private{});
    const auto& field = view->textfield_;
    field->setTranslatesAutoresizingMaskIntoConstraints(false);
    // Added before the constraints are activated, since they need both views in one hierarchy.
    view->addSubview(field);
    ui::NSLayoutConstraint::activate({
        field->topAnchor().constraintEqualTo(view->topAnchor()),
        field->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
        field->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        field->trailingAnchor().constraintEqualTo(view->trailingAnchor()),
    });
    // The view keeps its recognizer and the recognizer its closure, so a strong pointer here would
    // form a cycle and the view would never be freed.
    std::weak_ptr<RateCommentView> weak = view;
    ui::addGestureRecognizer(view,
                             std::make_shared<ui::UITapGestureRecognizer>([weak](ui::UIGestureRecognizer&) {
                                 if (auto self = weak.lock()) self->textfield_->becomeFirstResponder();
                             }));
    return view;
}

void RateCommentView::setShowBorder(bool show) {
    showBorder_ = show;
    updateBorder();
}

void RateCommentView::configure(const ConfigurationModel& model) {
    textfield_->setText(model.comment);
    textfield_->setPlaceholder(model.placeholder);
    textfield_->placeholderView()->setText(model.placeholder);
    // Only the vertical padding differs, 14 or 0; the 16 at the sides stays, so text starts at the
    // same left edge in both styles.
    textfield_->setTextContainerInset(model.insets == RateCommentInsets::regular
                                          ? ui::UIEdgeInsets{14, 16, 14, 16}
                                          : ui::UIEdgeInsets{0, 16, 0, 16});
}

void RateCommentView::layoutSubviews() {
    ui::UIView::layoutSubviews();
    layer()->setCornerRadius(cornerRadius);
    setClipsToBounds(true);
    // Repeated here so that a background colour changed since the last pass also reaches the
    // hidden border's colour.
    updateBorder();
}

void RateCommentView::updateBorder() {
    if (showBorder_) {
        layer()->setBorderWidth(borderWidth);
        layer()->setBorderColor(Palette::faintBorder().cgColor());
    } else {
        // Width 0 hides the border; its colour follows the background, or is cleared when there is
        // none.
        layer()->setBorderWidth(0);
        if (const auto& background = backgroundColor())
            layer()->setBorderColor(background->cgColor());
        else
            layer()->setBorderColor(std::nullopt);
    }
}

}  // namespace zova
