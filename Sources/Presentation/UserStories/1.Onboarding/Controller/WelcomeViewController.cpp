#include "Presentation/UserStories/1.Onboarding/Controller/WelcomeViewController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/TextHighlighting/TextParser.hpp"
#include "Presentation/SharedElements/PressEffects/PressStateAnimatable.hpp"
#include "Presentation/SharedElements/Views/Style/KitColors.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "Presentation/SharedElements/Views/Style/KitFonts.hpp"
#include "Presentation/Shell/Interactor.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIStackView.hpp"

namespace zova {

namespace {

std::shared_ptr<ui::UILabel> centredLabel(const std::string& text, const ui::UIFont& font) {
    auto label = ui::UILabel::make();
    label->setText(text);
    label->setFont(font);
    label->setTextColor(KitColors::text());
    label->setTextAlignment(ui::NSTextAlignment::center);
    label->setNumberOfLines(0);
    return label;
}

std::shared_ptr<ui::UIStackView> verticalStack(std::vector<std::shared_ptr<ui::UIView>> views,
                                               ui::CGFloat spacing) {
    auto stack = ui::UIStackView::make(std::move(views));
    stack->setAxis(ui::NSLayoutConstraintAxis::vertical);
    stack->setSpacing(spacing);
    return stack;
}

}  // namespace

const std::shared_ptr<ui::UILabel>& WelcomeViewController::titleLabel() {
    if (!titleLabel_) titleLabel_ = centredLabel(localized("login_firstscreen_title"), KitFonts::bold(25));
    return titleLabel_;
}

const std::shared_ptr<ui::UILabel>& WelcomeViewController::subtitleLabel() {
    if (!subtitleLabel_)
        subtitleLabel_ = centredLabel(localized("login_firstscreen_subtitle"), KitFonts::regular(17));
    return subtitleLabel_;
}

const std::shared_ptr<ui::UIImageView>& WelcomeViewController::illustrationView() {
    if (!illustrationView_) {
        static const auto image = ui::UIImage::named("welcome_image");
        illustrationView_ = ui::UIImageView::make(image);
        illustrationView_->contentMode = ui::UIViewContentMode::scaleAspectFit;
    }
    return illustrationView_;
}

const std::shared_ptr<BottomButton>& WelcomeViewController::getStartedButton() {
    if (!getStartedButton_) {
        getStartedButton_ = BottomButton::make();
        BottomButtonModel model;
        model.text = localized("button_getstarted");
        model.backgroundColor = KitColors::accent();
        model.textColor = ui::UIColor::white();
        getStartedButton_->configure(model);
        std::weak_ptr<WelcomeViewController> weak =
            std::static_pointer_cast<WelcomeViewController>(shared_from_this());
        getStartedButton_->addHighlightingGesture(GestureRecognizerType::button, [weak] {
            if (auto self = weak.lock()) self->send(OutputEvent::getStarted);
        });
    }
    return getStartedButton_;
}

// "Already have an account? Log in": the marked part in the accent colour.
const std::shared_ptr<ui::UILabel>& WelcomeViewController::toSignInView() {
    if (!toSignInView_) {
        const auto text = localized("login_accountAvailability_toLogIn");
        ui::NSMutableAttributedString string(
            text, {.font = KitFonts::regular(15), .foregroundColor = KitColors::muted()});
        TextParser().highlight("**", KitFonts::bold(15), KitColors::text(), text, string);
        toSignInView_ = ui::UILabel::make();
        toSignInView_->setAttributedText(string);
        toSignInView_->setTextAlignment(ui::NSTextAlignment::center);
        toSignInView_->setNumberOfLines(0);
        toSignInView_->isUserInteractionEnabled = true;
        std::weak_ptr<WelcomeViewController> weak =
            std::static_pointer_cast<WelcomeViewController>(shared_from_this());
        PressStateAnimatable::addHighlightingGesture(toSignInView_, GestureRecognizerType::default_,
                                                     [weak](ui::UIGestureRecognizer&) {
                                                         if (auto self = weak.lock())
                                                             self->send(OutputEvent::goToSignIn);
                                                     });
    }
    return toSignInView_;
}

void WelcomeViewController::send(OutputEvent event) {
    if (output) output(event);
}

void WelcomeViewController::viewDidLoad() {
    ZovaStyledViewController::viewDidLoad();
    const auto& root = view();
    root->setBackgroundColor(KitColors::screenBackground());
    auto texts = verticalStack({titleLabel(), subtitleLabel()}, textSpacing);
    auto spacer = ui::UIView::make();
    // The free height goes in equal parts above the picture, between it and the texts, and
    // between the texts and the buttons.
    auto main = verticalStack({spacer, illustrationView(), texts, ui::UIView::make()}, 0);
    main->setDistribution(ui::UIStackViewDistribution::equalSpacing);
    illustrationView()->setContentCompressionResistancePriority(ui::layoutPriority::defaultLow,
                                                                ui::NSLayoutConstraintAxis::vertical);
    // The button is laid out on its own, outside the stack, so its title stays centred.
    std::vector<std::shared_ptr<ui::UIView>> bottomViews{getStartedButton()};
    if (offersSignIn) bottomViews.push_back(toSignInView());
    for (const auto& item :
         std::vector<std::shared_ptr<ui::UIView>>{main, getStartedButton(), toSignInView()}) {
        item->setTranslatesAutoresizingMaskIntoConstraints(false);
        if (item != toSignInView() || offersSignIn) root->addSubview(item);
    }
    const bool pad = KitDevice::isPad();
    const auto side = pad ? padSideInset : phoneSideInset;
    const auto bottom = (pad ? padBottomInset : phoneBottomInset) - bottomSafeAreaInset();
    auto& safe = root->safeAreaLayoutGuide();
    const auto& last = bottomViews.back();
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> constraints{
        spacer->heightAnchor().constraintEqualToConstant(0),
        main->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side),
        main->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side),
        main->topAnchor().constraintEqualTo(safe.topAnchor()),
        main->bottomAnchor().constraintEqualTo(getStartedButton()->topAnchor()),
        last->bottomAnchor().constraintEqualTo(safe.bottomAnchor(), -bottom),
    };
    for (const auto& item : bottomViews) {
        constraints.push_back(item->leadingAnchor().constraintEqualTo(root->leadingAnchor(), side));
        constraints.push_back(item->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -side));
    }
    if (offersSignIn)
        constraints.push_back(
            toSignInView()->topAnchor().constraintEqualTo(getStartedButton()->bottomAnchor(), buttonSpacing));
    ui::NSLayoutConstraint::activate(constraints);
}

}  // namespace zova
