/*
 * Builds three small label-based views of the login screen and one styled text. Each view creates
 * its label in the constructor, then a static make() adds it to the hierarchy and activates the
 * constraints once a shared_ptr owns the view. Heights are fixed by constraints, so the
 * surrounding layout does not depend on the length of the text.
 */
#include "Presentation/UserStories/13.Login/Views/LoginSmallViews.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/TextHighlighting/TextParser.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "ui/NSLayoutConstraint.hpp"

namespace zova {

OrView::OrView(Private) : label_(ui::UILabel::make()) {}

std::shared_ptr<OrView> OrView::make() {
    auto view = std::make_shared<OrView>(Private{});
    view->build();
    return view;
}

void OrView::build() {
    label_->setFont(Fonts::regular(13));
    label_->setTextColor(Palette::text());
    label_->setTextAlignment(ui::NSTextAlignment::center);
    // A long translation shrinks to fit the fixed width instead of being cut off.
    label_->setAdjustsFontSizeToFitWidth(true);
    label_->setText(localized("login_or"));
    const auto line = [] {
        auto view = ui::UIView::make();
        view->setBackgroundColor(Palette::divider());
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
        return view;
    };
    auto left = line();
    auto right = line();
    label_->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The cast gives all three list entries the same pointer type, which the braced list needs in
    // order to deduce one.
    for (const auto& view : {left, std::static_pointer_cast<ui::UIView>(label_), right}) addSubview(view);
    // The lines take 34 points at each end of the 120, leaving a gap of 52. The label reaches 16
    // points over each line, from x = 18 to x = 102, so it has 84 points before its font must
    // shrink, while a short centred word stays inside the gap.
    ui::NSLayoutConstraint::activate({
        left->leadingAnchor().constraintEqualTo(leadingAnchor()),
        left->centerYAnchor().constraintEqualTo(centerYAnchor()),
        left->widthAnchor().constraintEqualToConstant(lineWidth),
        left->heightAnchor().constraintEqualToConstant(1),
        right->trailingAnchor().constraintEqualTo(trailingAnchor()),
        right->centerYAnchor().constraintEqualTo(centerYAnchor()),
        right->widthAnchor().constraintEqualToConstant(lineWidth),
        right->heightAnchor().constraintEqualToConstant(1),
        label_->leadingAnchor().constraintEqualTo(left->trailingAnchor(), -16),
        label_->trailingAnchor().constraintEqualTo(right->leadingAnchor(), 16),
        label_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        widthAnchor().constraintEqualToConstant(size.width),
        heightAnchor().constraintEqualToConstant(size.height),
    });
}

// Only the label is prepared here. It stays without text until configure() is called.
LoginSignInSignUpView::LoginSignInSignUpView(Private) : label_(ui::UILabel::make()) {
    label_->setTextAlignment(ui::NSTextAlignment::center);
    label_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<LoginSignInSignUpView> LoginSignInSignUpView::make() {
    auto view = std::make_shared<LoginSignInSignUpView>(Private{});
    view->addSubview(view->label_);
    // The label fills the whole 48-point height, so the centred line has the full area of the
    // view.
    ui::NSLayoutConstraint::activate({
        view->label_->topAnchor().constraintEqualTo(view->topAnchor()),
        view->label_->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
        view->label_->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        view->label_->trailingAnchor().constraintEqualTo(view->trailingAnchor()),
        view->heightAnchor().constraintEqualToConstant(height),
    });
    return view;
}

// The attributed text brings its own fonts and colours, which is why the constructor sets none.
void LoginSignInSignUpView::configure(const ui::NSAttributedString& text) { label_->setAttributedText(text); }

// Unlike the switch line above, this text is fixed, so it is localised and styled once on
// construction.
LoginForgotPasswordView::LoginForgotPasswordView(Private) : label_(ui::UILabel::make()) {
    label_->setText(localized("login_accountAvailability_forgotPassword"));
    label_->setFont(Fonts::regular(13));
    label_->setTextColor(Palette::accent());
    label_->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<LoginForgotPasswordView> LoginForgotPasswordView::make() {
    auto view = std::make_shared<LoginForgotPasswordView>(Private{});
    view->addSubview(view->label_);
    // The trailing edge is an upper limit and not an equality: the label keeps its natural width
    // at the left, and a longer translation stops at the view's edge.
    ui::NSLayoutConstraint::activate({
        view->label_->topAnchor().constraintEqualTo(view->topAnchor()),
        view->label_->bottomAnchor().constraintEqualTo(view->bottomAnchor()),
        view->label_->leadingAnchor().constraintEqualTo(view->leadingAnchor()),
        view->label_->trailingAnchor().constraintLessThanOrEqualTo(view->trailingAnchor()),
        view->heightAnchor().constraintEqualToConstant(height),
    });
    return view;
}

// The whole string first gets the muted regular style, and the highlighter then restyles the
// marked part on top of it. The order matters, since base attributes applied afterwards would
// cover the highlight. Both fonts use size 15, so the bold part keeps the height of the line.
ui::NSMutableAttributedString accountAvailabilityText(const std::string& key) {
    const auto text = localized(key);
    ui::NSMutableAttributedString string(text,
                                         {.font = Fonts::regular(15), .foregroundColor = Palette::muted()});
    TextParser().highlight("**", Fonts::bold(15), Palette::text(), text, string);
    return string;
}

}  // namespace zova
