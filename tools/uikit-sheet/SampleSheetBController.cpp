/*
 * Builds two development screens and two overlays for the kit. The first screen fills a scroll
 * stack with page controls and an empty stage when it loads, then puts a target and four bubbles
 * on the stage once it has appeared. The second lays out a form by frames and remembers its lowest
 * field, which takes the focus on appearance. In both, viewDidAppear depends on what viewDidLoad
 * stored. The free functions rain confetti over a given window and present an action sheet made
 * from a sample model.
 */
#include "SampleSheetBController.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Drawing/SharedImages.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/Confetti/ConfettiView.hpp"
#include "Presentation/SharedElements/KeyboardAvoiding/TPKeyboardAvoidingScrollView.hpp"
#include "Presentation/SharedElements/PageControls/PageControlAji.hpp"
#include "Presentation/SharedElements/PageControls/PageControlAleppo.hpp"
#include "Presentation/SharedElements/PageControls/PageControlChimayo.hpp"
#include "Presentation/SharedElements/PageControls/PageControlFresno.hpp"
#include "Presentation/SharedElements/PageControls/PageControlHardtack.hpp"
#include "Presentation/SharedElements/PageControls/PageControlJalapeno.hpp"
#include "Presentation/SharedElements/PageControls/PageControlJaloro.hpp"
#include "Presentation/SharedElements/PageControls/PageControlPaprika.hpp"
#include "Presentation/SharedElements/PageControls/PageControlPuya.hpp"
#include "Presentation/SharedElements/PageControls/PageControlSanpedro.hpp"
#include "Presentation/SharedElements/PopView/PopView.hpp"
#include "Presentation/SharedElements/ScrollStack/ScrollStack.hpp"
#include "Presentation/UserStories/28.ActionSheet/Controller/ActionSheetAssembly.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat dotRadius = 5, dotPadding = 10;
// A dot is 2 * 5 = 10 points across, so a row of 26 leaves 8 points above and below it.
constexpr ui::CGFloat controlRowHeight = 26, stageHeight = 260;
// The zig-zag and half-circle travellers pass each other radius + padding above and below the
// row: their rows are tall enough that the lifted dots stay clear of the separators.
constexpr ui::CGFloat liftingRowHeight = 2 * (2 * dotRadius + dotPadding) + 4;

ComponentsFactory factory;

// Gives a height to views that have none of their own, such as a plain holder, which could
// otherwise collapse in the stack. It changes the view it is given and returns the same one, so
// calls can be nested.
std::shared_ptr<ui::UIView> fixedHeight(std::shared_ptr<ui::UIView> view, ui::CGFloat height) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
    return view;
}

std::shared_ptr<ui::UIView> sectionTitle(const char* key) {
    auto label = factory.smallTitleLabel(localized(key));
    label->setTextAlignment(ui::NSTextAlignment::natural);
    label->setTextColor(Palette::muted());
    return label;
}

// A page control of five pages caught between two pages, centred in its row.
template <class Variant>
std::shared_ptr<ui::UIView> pageControlRow(double progress, ui::CGFloat height = controlRowHeight) {
    auto control = BasePageControl::make<Variant>();
    control->setRadius(dotRadius);
    control->setPadding(dotPadding);
    control->setTintColor(Palette::text());
    control->setCurrentPageTintColor(Palette::tag());
    // Progress counts pages from 0, so five pages span 0 to 4, and 1.5 is halfway between the
    // second and third. The page count is set first so that the position refers to existing dots.
    control->setNumberOfPages(5);
    control->setProgress(progress);
    auto holder = ui::UIView::make();
    holder->addSubview(control);
    // As tall as its dots (the pill of one variant is measured from the control's height).
    control->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The control has to be in the holder before this, since the constraints need a common
    // ancestor. No height is set here, which leaves it to the control's own size while the holder
    // gets the row height.
    ui::NSLayoutConstraint::activate({control->centerYAnchor().constraintEqualTo(holder->centerYAnchor()),
                                      control->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                                      control->trailingAnchor().constraintEqualTo(holder->trailingAnchor())});
    return fixedHeight(holder, height);
}

// Whole numbers show a control at rest on a page and fractions show it in transit: 1.3 is 30
// percent of the way from the second page to the third. The last two rows are 2 * (2 * 5 + 10) + 4
// = 44 points high instead of 26.
std::vector<std::shared_ptr<ui::UIView>> pageControlRows() {
    return {pageControlRow<PageControlHardtack>(1),
            pageControlRow<PageControlChimayo>(1.5),
            pageControlRow<PageControlAleppo>(1.5),
            pageControlRow<PageControlAji>(2.5),
            pageControlRow<PageControlJaloro>(3),
            pageControlRow<PageControlSanpedro>(1.3),
            pageControlRow<PageControlJalapeno>(2.3),
            pageControlRow<PageControlPuya>(2.5),
            pageControlRow<PageControlFresno>(1.5, liftingRowHeight),
            pageControlRow<PageControlPaprika>(2.5, liftingRowHeight)};
}

// An image that can't be found stays an empty optional, so the caller gets no image instead of a
// failure.
std::optional<ui::UIImage> whiteImage(const char* name) {
    auto image = ui::UIImage::named(name);
    if (image) return image->withTintColor(ui::UIColor::white());
    return image;
}

}  // namespace

void SampleSheetBController::viewDidLoad() {
    view()->setBackgroundColor(Palette::screenBackground());
    auto stack = ScrollStack::make();
    stack->setBackgroundColor(Palette::screenBackground());
    stack->setSeparatorColor(Palette::separator());
    stack->setAutoHideLastRowSeparator(true);
    stack->setRowInsets({6, 16, 6, 16});
    auto title = factory.largeTitleLabel(localized("kitSample_partB"));
    title->setTextAlignment(ui::NSTextAlignment::natural);
    stack->addRow(title);
    stack->addRow(sectionTitle("kitSample_pageControls"));
    stack->addRows(pageControlRows());
    stack->addRow(sectionTitle("kitSample_popViews"));
    // Only reserves the space: the stage stays empty until viewDidAppear, which reaches it through
    // this member.
    stage_ = fixedHeight(ui::UIView::make(), stageHeight);
    stack->addRow(stage_);
    stack->setFrame(view()->bounds());
    // The stack is placed by frame, not by constraints, so the mask is what makes it follow later
    // changes in the size of the view.
    stack->autoresizingMask = ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    stack->setContentInset({view()->safeAreaInsets().top, 0, 0, 0});
    view()->addSubview(stack);
}

// The target's frame is in the stage's coordinates. On a 390-point screen the row insets leave 390
// - 2 * 16 = 358 points, so the centre is 139 + 40 = 179 across and 110 + 20 = 130 down, half of
// the stage height of 260.
void SampleSheetBController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    // A control in the middle of the stage with a bubble on each side of it.
    const ui::CGRect control{139, 110, 80, 40};
    auto target = ui::UIView::make(control);
    target->setBackgroundColor(Palette::accent());
    target->layer()->setCornerRadius(8);
    stage_->addSubview(target);
    const std::pair<PopViewDirection, const char*> sides[] = {
        {PopViewDirection::up, "kitSample_popUp"},
        {PopViewDirection::down, "kitSample_popDown"},
        {PopViewDirection::left, "kitSample_popLeft"},
        {PopViewDirection::right, "kitSample_popRight"}};
    for (auto [direction, key] : sides) {
        auto pop = PopView::make();
        pop->bubbleColor = Palette::tag();
        pop->cornerRadius = 8;
        pop->padding = 8;
        pop->offset = 4;
        pop->font = ui::UIFont::systemFont(13);
        // With no entrance animation and no dismissal on outside taps, the four bubbles appear at
        // once and stay up together.
        pop->entranceAnimation = PopViewEntranceAnimation::none;
        pop->shouldDismissOnTapOutside = false;
        // The bubble is given the same rectangle as the target's frame, with the stage as
        // container, so both use one coordinate system and the bubble points at the target.
        pop->show(localized(key), direction, 110, stage_, control);
        pops_.push_back(std::move(pop));
    }
}

void SampleFormController::viewDidLoad() {
    view()->setBackgroundColor(Palette::screenBackground());
    auto form = TPKeyboardAvoidingScrollView::make(view()->bounds());
    form->autoresizingMask = ui::UIViewAutoresizing::flexibleWidth | ui::UIViewAutoresizing::flexibleHeight;
    view()->addSubview(form);
    auto title = factory.largeTitleLabel(localized("kitSample_form"));
    title->setFrame({{16, 60}, {358, 40}});
    form->addSubview(title);
    const char* keys[] = {"kitSample_rain", "kitSample_forest", "kitSample_soundOff", "kitSample_sheetTitle"};
    // Starts low so that the fields lie where the keyboard rises: their tops are at 460, 524, 588
    // and 652, and the last one ends at 700.
    ui::CGFloat y = 460;
    for (const char* key : keys) {
        auto field = std::make_shared<ui::UITextField>(ui::CGRect{16, y, 358, 48});
        field->setPlaceholder(localized(key));
        field->setBorderStyle(ui::UITextBorderStyle::roundedRect);
        form->addSubview(field);
        // Overwritten on each pass, so after the loop it holds the lowest field.
        lastField_ = field;
        y += 64;
    }
    // After four fields y is 460 + 4 * 64 = 716, which makes the content 756 points high and
    // leaves 56 below the last field.
    form->setContentSize({390, y + 40});
}

void SampleFormController::viewDidAppear(bool animated) {
    ui::UIViewController::viewDidAppear(animated);
    // Focus waits for viewDidAppear because a field can become first responder only once it is in
    // a window.
    if (lastField_) lastField_->becomeFirstResponder();
}

void rainSampleConfetti(ui::UIView& window) {
    auto confetti = ConfettiView::make();
    window.addSubview(confetti);
    using Content = ConfettiView::Content;
    // The completion captures the shared pointer, so the view is still alive when it is told to
    // leave the window. It ignores its bool and removes the view whether that is true or false.
    confetti->emit({Content::shape(Content::Shape::circle, Palette::tag()),
                    Content::shape(Content::Shape::triangle, Palette::warning()),
                    Content::shape(Content::Shape::square, Palette::accent()), Content::text("🎉", 24)},
                   3, [confetti](bool) { confetti->removeFromSuperview(); });
}

void presentSampleActionSheet() {
    ActionSheetModel model;
    model.header.title = localized("kitSample_sheetTitle");
    model.header.subtitle = localized("kitSample_sheetSubtitle");
    model.header.sliderModel = ActionSliderConfigurationModel{.initialValue = 0.6f,
                                                              .leadingImage = whiteImage("icon_sound_off"),
                                                              .trailingImage = whiteImage("icon_sound_on")};
    const auto check = ui::UIImage::systemName("checkmark");
    // Each option carries the same checkmark, and the selected flag is what tells them apart; of
    // the three below, only the first sets it. An empty image is accepted.
    auto option = [&](const char* key, bool selected, std::optional<ui::UIImage> image) {
        ActionButtonConfigurationModel action;
        action.title = localized(key);
        action.image = std::move(image);
        action.accessory = check;
        action.selected = selected;
        return action;
    };
    model.actions = {option("kitSample_rain", true, ui::UIImage::systemName("music.note")),
                     option("kitSample_forest", false, ui::UIImage::named("tab_item_music")),
                     option("kitSample_soundOff", false, SharedImages::melodyDisabled())};
    // Cancel travels in the same list as the options, marked by its style, and is added last.
    ActionButtonConfigurationModel cancel;
    cancel.title = localized("kitSample_cancel");
    cancel.style = ActionStyle::cancel;
    model.actions.push_back(cancel);
    // The model is moved into the assembly, so it must be complete by now and not be used
    // afterwards.
    ActionSheetAssembly::present(ActionSheetAssembly::make(std::move(model)));
}

}  // namespace zova
