/*
 * Builds and lays out the account screen, and passes its taps to the presenter. viewDidLoad
 * creates the scroll view, the two bottom buttons and the sign-up card, then starts the presenter.
 * The presenter's data arrives through show(), which replaces the rows, switches between buttons
 * and card, and asks for a layout pass. Positions come from frames computed in
 * viewDidLayoutSubviews, so a change in row content or in the view's size has to go through that
 * pass.
 */
#include "Presentation/UserStories/26.Account/Controller/AccountViewController.hpp"

#include <cmath>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/AppShell/Base/Navigation/NavigationBarAppearance.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "foundation/DispatchQueue.hpp"
#include "ui/UIFont.hpp"
#include "ui/UINavigationController.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat kPadTopInset = 48;
constexpr ui::CGFloat kPhoneTopInset = 32;
constexpr ui::CGFloat kBottomInset = 44;
// Sign-out's frame reaches this far down into the delete button's frame.
constexpr ui::CGFloat kButtonOverlap = 8;
constexpr ui::CGFloat kCardRadius = 12;
constexpr ui::CGFloat kCardSpacing = 12;
constexpr ui::CGFloat kCardButtonGap = 24;
// A height limit large enough that label measuring is bounded by width alone.
constexpr ui::CGFloat kUnbounded = 10'000;

std::shared_ptr<ui::UILabel> cardLabel(const std::string& text, ui::UIFontWeight weight) {
    auto label = ui::UILabel::make();
    label->setText(text);
    label->setFont(Fonts::weighted(AccountFieldView::fontSize, weight));
    label->setTextColor(Palette::text());
    label->setTextAlignment(ui::NSTextAlignment::center);
    // Zero means no line limit, so long translations wrap and the card grows with them.
    label->setNumberOfLines(0);
    return label;
}

}  // namespace

std::shared_ptr<AccountViewController> AccountViewController::make(Dependencies dependencies) {
    return std::make_shared<AccountViewController>(std::move(dependencies));
}

void AccountViewController::viewDidLoad() {
    ZovaViewController::viewDidLoad();
    view()->setBackgroundColor(Palette::screenBackground());
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->bouncesVertically = false;
    scrollView_->setBackgroundColor(ui::UIColor::clear());
    view()->addSubview(scrollView_);
    // Both builders run before the presenter starts, because show() dereferences the buttons and
    // the card without null checks.
    buildButtons();
    buildSignUpCard();
    if (const auto& presenter = dependencies_.presenter) presenter->viewDidLoad();
}

void AccountViewController::buildButtons() {
    // Tap closures hold the presenter weakly, so a button doesn't keep it alive and a late tap
    // does nothing.
    std::weak_ptr<AccountPresenter> weak = dependencies_.presenter;
    BottomButtonModel signOut;
    signOut.text = localized("login_logOut");
    signOut.backgroundColor = Palette::rowPressed();
    signOut.textColor = Palette::text();
    auto signOutButton = BottomButton::make();
    signOutButton->addHighlightingGesture(GestureRecognizerType::button, [weak] {
        if (auto presenter = weak.lock()) presenter->didTapSignOut();
    });
    signOutButton->configure(signOut);
    signOutButton_ = signOutButton;
    deleteButton_ = dependencies_.componentsFactory->secondaryActionButton(
        localized("alerts_deleteAccount_delete"), [weak] {
            if (auto presenter = weak.lock()) presenter->didTapDeleteAccount();
        });
    for (const auto& button : {signOutButton_, deleteButton_}) {
        // The buttons start both transparent and hidden; show() clears the hidden flag and fades
        // the alpha separately.
        button->setAlpha(0);
        button->setHidden(true);
        view()->addSubview(button);
    }
}

void AccountViewController::buildSignUpCard() {
    std::weak_ptr<AccountPresenter> weak = dependencies_.presenter;
    auto button = dependencies_.componentsFactory->primaryActionButton(localized("base_continue"),
                                                                       std::nullopt, [weak] {
                                                                           if (auto presenter = weak.lock())
                                                                               presenter->didTapSignUp();
                                                                       });
    signUpLabels_ = {cardLabel(localized("login_signUp"), ui::UIFontWeight::bold),
                     cardLabel(localized("login_header_subtitle"), ui::UIFontWeight::regular)};
    // The spacer adds 24 - 12 = 12 points before the button. With three spacings of 12, the stack
    // holds 48 points besides labels and button, which layoutBottom() must match: 24 for the gap
    // plus 12 for each of two labels.
    auto stack = ui::UIStackView::make(
        {signUpLabels_[0], signUpLabels_[1],
         dependencies_.componentsFactory->createEmptyView(kCardButtonGap - kCardSpacing), button});
    stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack->setSpacing(kCardSpacing);
    signUpView_ = ui::UIView::make();
    signUpView_->setBackgroundColor(Palette::rowBackground());
    signUpView_->layer()->setCornerRadius(kCardRadius);
    signUpView_->layer()->setMasksToBounds(true);
    signUpView_->addSubview(stack);
    signUpView_->setHidden(true);
    signUpStack_ = stack;
    view()->addSubview(signUpView_);
}

void AccountViewController::setupForNavigationController() {
    navigationItem().setTitle(localized("base_account"));
    applyDefaultNavigationBarAppearance(*this);
}

// After each appearance the bar turns clear over the rows.
void AccountViewController::viewDidAppear(bool animated) {
    ZovaViewController::viewDidAppear(animated);
    applyTransparentNavigationBarAppearance(*this);
}

void AccountViewController::show(const std::vector<AccountRow>& rows, bool anonymous) {
    // Old rows leave the scroll view before the list is cleared, otherwise each refresh would draw
    // new rows over the earlier ones.
    for (const auto& field : fields_) field->removeFromSuperview();
    fields_.clear();
    std::weak_ptr<AccountPresenter> weak = dependencies_.presenter;
    for (const auto& row : rows) {
        auto field = AccountFieldView::make();
        field->configure(row, sideInset());
        // The field kind is copied into the closure, since the row reference is gone once the loop
        // moves on.
        field->onButtonTap = [weak, kind = row.field] {
            if (auto presenter = weak.lock()) presenter->didTapChange(kind);
        };
        if (row.verify)
            field->onVerifyTap = [weak] {
                if (auto presenter = weak.lock()) presenter->didTapVerifyEmail();
            };
        scrollView_->addSubview(field);
        fields_.push_back(std::move(field));
    }
    signUpView_->setHidden(!anonymous);
    signOutButton_->setHidden(anonymous);
    deleteButton_->setHidden(anonymous);
    // Alpha follows the rows, not the anonymous flag: a signed-in user with no rows yet has
    // buttons that are unhidden but still transparent.
    fadeButtons(!rows.empty());
    // New rows have no frame until the next layout pass places them.
    view()->setNeedsLayout();
}

void AccountViewController::fadeButtons(bool visible) {
    const ui::CGFloat target = visible ? 1 : 0;
    // Skips the animation when both buttons are already at the target, as on a refresh that keeps
    // rows present.
    if (signOutButton_->alpha() == target && deleteButton_->alpha() == target) return;
    ui::UIView::animate(buttonsFade, [buttons = std::vector{signOutButton_, deleteButton_}, target] {
        for (const auto& button : buttons) button->setAlpha(target);
    });
}

void AccountViewController::viewDidLayoutSubviews() {
    ZovaViewController::viewDidLayoutSubviews();
    scrollView_->setFrame(view()->bounds());
    layoutRows();
    layoutBottom();
}

// Stacks the rows from the top inset down. On a phone, two rows 40 high sit at y 32 and 100; y
// ends at 168, which includes the spacing after the last row, and the content height is 168 + 44 =
// 212.
void AccountViewController::layoutRows() {
    const auto width = view()->bounds().size.width;
    ui::CGFloat y = dependencies_.isPad ? kPadTopInset : kPhoneTopInset;
    for (const auto& field : fields_) {
        const auto height = field->heightFor(width);
        field->setFrame({{0, y}, {width, height}});
        y += height + rowSpacing;
    }
    scrollView_->setContentSize({width, y + kBottomInset});
}

void AccountViewController::layoutBottom() {
    const auto bounds = view()->bounds();
    const auto safe = view()->safeAreaInsets();
    const auto side = sideInset();
    const auto width = bounds.size.width - 2 * side;
    const ui::CGFloat height = BottomButton::regularHeight;
    // The buttons are placed upwards from the bottom safe area. On a phone 800 high with a bottom
    // inset of 34, deleteBottom is 750; for a button height of 50, delete would span 700 to 750
    // and sign-out 658 to 708.
    const ui::CGFloat deleteBottom = bounds.size.height - safe.bottom - (dependencies_.isPad ? 32 : 16);
    deleteButton_->setFrame({{side, deleteBottom - height}, {width, height}});
    signOutButton_->setFrame({{side, deleteBottom - 2 * height + kButtonOverlap}, {width, height}});
    // The same value is the card's outer margin and its inner padding. On a phone 390 wide, the
    // card is 390 - 48 = 342 wide and its stack 342 - 48 = 294.
    const ui::CGFloat cardSide = dependencies_.isPad ? 36 : 24;
    const auto cardWidth = bounds.size.width - 2 * cardSide;
    const auto stackWidth = cardWidth - 2 * cardSide;
    // Two labels, the gap before the button and the button, with the stack's spacing between.
    ui::CGFloat stackHeight = kCardButtonGap + BottomButton::regularHeight;
    // Heights are rounded up so that a fraction of a point can't clip a label's last line.
    for (const auto& label : signUpLabels_)
        stackHeight += std::ceil(label->sizeThatFits({stackWidth, kUnbounded}).height) + kCardSpacing;
    const auto cardHeight = stackHeight + 2 * cardSide;
    signUpView_->setFrame(
        {{cardSide, bounds.size.height - safe.bottom - cardSide - cardHeight}, {cardWidth, cardHeight}});
    signUpStack_->setFrame({{cardSide, cardSide}, {stackWidth, stackHeight}});
}

void AccountViewController::close(std::function<void()> completion) {
    // The pop call takes no completion, so the callback is queued for half a second after the pop
    // starts. Without a navigation controller, the dismissal receives the callback itself.
    if (auto navigation = navigationController()) {
        navigation->popViewController(true);
        foundation::DispatchQueue::main()->asyncAfter(
            std::chrono::milliseconds(static_cast<int>(closeDelaySeconds * 1000)), std::move(completion));
        return;
    }
    dismiss(true, std::move(completion));
}

}  // namespace zova
