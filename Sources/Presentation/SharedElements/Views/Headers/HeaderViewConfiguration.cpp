// What a configuration does to the screen header: texts, accessories and layout.
#include "Presentation/SharedElements/Views/Headers/HeaderView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSMutableAttributedString.hpp"
#include "ui/UIApplication.hpp"
#include "ui/UIDevice.hpp"
#include "ui/UIWindow.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat padSideInset = 80, phoneSideInset = 24;
// Below the required level of 1000, so the gap gives way when it conflicts with required
// constraints.
constexpr ui::UILayoutPriority gapPriority = 750;
constexpr int singleStrikethrough = 1;

bool isPhone() { return ui::UIDevice::current().userInterfaceIdiom() == ui::UIUserInterfaceIdiom::phone; }

// Falls back from the key window to the first window, and gives 0 when there is no application
// object or no window.
ui::CGFloat keyWindowTopInset() {
    auto app = ui::UIApplication::shared();
    if (!app) return 0;
    if (auto key = app->keyWindow()) return key->safeAreaInsets().top;
    const auto windows = app->windows();
    return windows.empty() ? 0 : windows.front()->safeAreaInsets().top;
}

}  // namespace

// The order matters at the end: applyLayoutValues() fills layout_, and remakeSubtitleConstraints()
// reads the spacing and insets from it. Swapped, the subtitle would be laid out with the values of
// the previous configuration. The closing layout pass runs at once, so the new constraints don't
// wait for the next cycle.
void HeaderView::configure(const ConfigurationModel& model) {
    applyTexts(model);
    applyAccessories(model);
    applyLayoutValues(model);
    // Presence counts, not content: a subtitle holding an empty string still gets the gap, while
    // an absent one collapses it.
    remakeSubtitleConstraints(model.subtitle || model.attributedSubtitle);
    titleTop_->setConstant(model.forceWithoutNotchState ? noNotchTitleTop : headerTopInset());
    setNeedsLayout();
    layoutIfNeeded();
}

// Starts from the base attributes and restyles the parts marked in the title: "**" changes the
// font, "@@" and "^^" the colour, and "~~" strikes through. A title with none of these markers
// keeps the base look throughout.
void HeaderView::applyTitle(const std::string& title) {
    ui::NSMutableAttributedString string(ui::NSAttributedString(title, titleAttributes_));
    const std::string text = string.string();
    // On a small phone the emphasised words are set at 22 points, while the base attributes stay
    // at 25.
    const auto emphasis =
        KitDevice::isSmallPhone() ? Fonts::bold(smallPhoneEmphasisSize) : Fonts::bold(titleFontSize);
    if (text.find("**") != std::string::npos)
        textParser_.highlight("**", emphasis, std::nullopt, text, string);
    if (text.find("@@") != std::string::npos) textParser_.highlight("@@", Palette::red(), text, string);
    if (text.find("^^") != std::string::npos) textParser_.highlight("^^", Palette::accent(), text, string);
    if (text.find("~~") != std::string::npos)
        textParser_.strikethrough("~~", singleStrikethrough, std::nullopt, text, string);
    titleLabel_->setAttributedText(string);
}

void HeaderView::applySubtitle(const ConfigurationModel& model) {
    // Setting the plain text first also clears the previous subtitle when the model has none. The
    // attributed version comes second, so it wins when both are given.
    subtitleLabel_->setText(model.subtitle.value_or(""));
    if (model.attributedSubtitle) subtitleLabel_->setAttributedText(model.attributedSubtitle);
}

void HeaderView::applyTexts(const ConfigurationModel& model) {
    if (!model.animate) {
        applyTitle(model.title);
        applySubtitle(model);
        return;
    }
    // The blocks hold copies of the text and the model, so they don't depend on the caller's
    // object, and a weak reference, so a running transition doesn't prolong the header's life.
    std::weak_ptr<HeaderView> weak = std::static_pointer_cast<HeaderView>(shared_from_this());
    ui::UIView::transition(titleLabel_, textTransitionDuration,
                           ui::UIViewAnimationOptions::transitionCrossDissolve, [weak, title = model.title] {
                               if (auto header = weak.lock()) header->applyTitle(title);
                           });
    ui::UIView::transition(subtitleLabel_, textTransitionDuration,
                           ui::UIViewAnimationOptions::transitionCrossDissolve, [weak, model] {
                               if (auto header = weak.lock()) header->applySubtitle(model);
                           });
}

void HeaderView::applyAccessories(const ConfigurationModel& model) {
    if (model.onCloseButtonTap) {
        onCloseButtonTap = model.onCloseButtonTap;
        const auto& button = closeButton();
        // closeButton() returns the same view each time; the superview check keeps a later
        // configuration from adding it and its constraints again.
        if (!button->superview()) {
            addSubview(button);
            ui::NSLayoutConstraint::activate(
                {button->topAnchor().constraintEqualTo(safeAreaLayoutGuide().topAnchor(),
                                                       model.forceWithoutNotchState ? noNotchCloseTop : 0),
                 button->trailingAnchor().constraintEqualTo(trailingAnchor(), -closeTrailingInset)});
        }
    }
    // The call to blurView() in this condition creates the view, which is why blurView_ can be
    // used directly below. Without the flag the call is skipped and no blur is made.
    if (model.activateIntractiveBlur && !blurView()->superview()) {
        // Index 0 puts the backdrop behind the labels and the close button. It is pinned to the
        // header's own edges, not the safe area, so it also covers the strip above the title.
        insertSubview(blurView_, 0);
        ui::NSLayoutConstraint::activate({blurView_->topAnchor().constraintEqualTo(topAnchor()),
                                          blurView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                          blurView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                                          blurView_->bottomAnchor().constraintEqualTo(bottomAnchor())});
    }
    // Alpha hides the texts without touching the constraints, so the header keeps its height.
    titleLabel_->setAlpha(model.textHidden ? 0 : 1);
    subtitleLabel_->setAlpha(model.textHidden ? 0 : 1);
}

void HeaderView::applyLayoutValues(const ConfigurationModel& model) {
    const ui::CGFloat side = isPhone() ? phoneSideInset : padSideInset;
    layout_.additionalTopInset = model.forceWithoutNotchState ? noNotchAdditionalTop : 0;
    layout_.spacing = model.spacing;
    layout_.leftInset = side;
    // A custom inset replaces the device's value on the right side; the left side keeps the
    // device's value.
    layout_.rightInset = model.customRightInset.value_or(side);
    layout_.notchInset = keyWindowTopInset();
    layout_.titleHeight = 30;
    layout_.subtitleHeight = 42;
}

// Small phones use a fixed gap of 4 whatever the model asks for: a spacing of 12 gives 12
// elsewhere and 4 there.
ui::CGFloat HeaderView::titleSubtitleSpacing() const {
    return KitDevice::isSmallPhone() ? smallPhoneSpacing : layout_.spacing;
}

void HeaderView::remakeSubtitleConstraints(bool hasSubtitle) {
    // The previous set has to go first, or its old gap, insets and height limit would stay active
    // beside the new ones. On the first call, from build(), the set is empty.
    ui::NSLayoutConstraint::deactivate(subtitleConstraints_);
    auto gap = subtitleLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(),
                                                             hasSubtitle ? titleSubtitleSpacing() : 0);
    // Set before activation, so the gap never takes part in layout at a higher priority.
    gap->setPriority(gapPriority);
    // With a subtitle the height is left to its text; without one it is held at 0. The subtitle's
    // bottom is tied to the header's bottom, so this also sets the header's height: a title 30
    // tall with a gap of 8 and a subtitle of 20 reaches 58 below the title's top, and 30 with no
    // subtitle.
    auto height = hasSubtitle ? subtitleLabel_->heightAnchor().constraintGreaterThanOrEqualToConstant(0)
                              : subtitleLabel_->heightAnchor().constraintLessThanOrEqualToConstant(0);
    subtitleConstraints_ = {
        subtitleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), layout_.leftInset),
        subtitleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -layout_.rightInset),
        subtitleLabel_->bottomAnchor().constraintEqualTo(bottomAnchor()),
        gap,
        height,
    };
    ui::NSLayoutConstraint::activate(subtitleConstraints_);
}

}  // namespace zova
