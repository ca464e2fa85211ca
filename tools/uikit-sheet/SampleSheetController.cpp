/*
 * Builds one page of a gallery of controls when the controller's view loads, chosen by the number
 * given at construction. Pages 1 and 2 are put together here: free functions each return one
 * titled group of controls, and viewDidLoad stacks the groups under a large title. Pages 3 and 4
 * get the root view and lay themselves out in it. The groups share one factory and a few measures,
 * and no control is kept in a member, so ownership passes to the view tree. Texts are looked up
 * while the groups are built, so a language override must be set before the view loads.
 */
#include "SampleSheetController.hpp"

#include "SampleSheetCards.hpp"
#include "SampleSheetRows.hpp"

#include <string>
#include <vector>

#include "Core/Constants/StringLocalization.hpp"
#include "Core/Theme/Palette.hpp"
#include "Presentation/ComponentsFactory/ComponentsFactory.hpp"
#include "Presentation/SharedElements/ProgressRings/CircleLoader.hpp"
#include "Presentation/SharedElements/ProgressRings/ZovaProgressView.hpp"
#include "Presentation/SharedElements/Views/Blur/LocalDynamicBlurView.hpp"
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "Presentation/SharedElements/Views/Gradients/Shadow.hpp"
#include "Presentation/SharedElements/Views/Rating/RatingView.hpp"
#include "Presentation/SharedElements/Views/TextField/MultilineTextField.hpp"
#include "ui/UIActivityIndicatorView.hpp"

namespace zova {

namespace {

// The sheet's own measures.
constexpr ui::CGFloat margin = 16, sectionSpacing = 10, rowSpacing = 8, tileHeight = 56, ringSide = 44;

// Shared by all the groups below. It lives at namespace scope and is normally constructed before
// main has installed the clock and the application, so its constructor must not depend on either.
ComponentsFactory factory;

// A height of the view's own, before a stack arranges it (so it does not fight the frame's
// translated constraints meanwhile).
void fixHeight(ui::UIView& view, ui::CGFloat height) {
    view.setTranslatesAutoresizingMaskIntoConstraints(false);
    // A constraint on one view alone needs no common ancestor, so it can be activated before the
    // view has a superview.
    view.heightAnchor().constraintEqualToConstant(height)->setActive(true);
}

std::shared_ptr<ui::UIView> sectionTitle(const char* key) {
    auto label = factory.smallTitleLabel(localized(key));
    // Natural alignment follows the reading direction: left for English, right for a right-to-left
    // language.
    label->setTextAlignment(ui::NSTextAlignment::natural);
    label->setTextColor(Palette::muted());
    return label;
}

// Shares the width equally. On the 820-point tablet, three tiles in a row that spans the page get
// (820 - 2 * 16 - 2 * 8) / 3, about 257 points each. Centre alignment does not stretch heights, so
// each view must bring its own, from its content or from fixHeight.
std::shared_ptr<ui::UIStackView> row(const std::vector<std::shared_ptr<ui::UIView>>& views) {
    auto stack = IComponentsFactory::createHorizontalStack(views, rowSpacing);
    stack->setDistribution(ui::UIStackViewDistribution::fillEqually);
    stack->setAlignment(ui::UIStackViewAlignment::center);
    return stack;
}

std::shared_ptr<ui::UIView> buttons() {
    auto primary = factory.primaryActionButton(localized("kitSample_continue"), std::nullopt, nullptr);
    auto unavailable = factory.primaryActionButton(localized("kitSample_unavailable"), std::nullopt, nullptr);
    // The model keeps the accent colour and an ordinary text; isInteractionEnabled alone marks the
    // button as unavailable, so any dimmed look has to come from the button itself.
    auto model = BottomButtonModel{};
    model.text = localized("kitSample_unavailable");
    model.backgroundColor = Palette::accent();
    model.isInteractionEnabled = false;
    unavailable->configure(model);
    auto loading = factory.primaryActionButton(localized("kitSample_continue"), std::nullopt, nullptr);
    loading->setLoading(true);
    auto share = factory.shareButton(nullptr);
    auto notNow = factory.notNowActionButton(nullptr);
    auto mini = BottomButton::make();
    BottomButtonModel miniModel;
    miniModel.state = BottomButtonState::mini();
    miniModel.text = localized("kitSample_mini");
    miniModel.backgroundColor = Palette::separator();
    mini->configure(miniModel);
    auto progress = factory.primaryActionButton(localized("kitSample_continue"), std::nullopt, nullptr);
    auto progressModel = BottomButtonModel{};
    progressModel.text = localized("kitSample_continue");
    progressModel.backgroundColor = Palette::rowBackground();
    progressModel.progress = 0.6f;
    progress->configure(progressModel);
    return IComponentsFactory::createVerticalStack(
        {sectionTitle("kitSample_buttons"), row({primary, unavailable}), row({loading, share}),
         row({notNow, mini, progress})},
        rowSpacing);
}

std::shared_ptr<ui::UIView> tags() {
    auto outlined = factory.createTagListView();
    for (const char* key : {"kitSample_tagCalm", "kitSample_tagSleep", "kitSample_tagFocus",
                            "kitSample_tagStress", "kitSample_tagGratitude"})
        outlined->addTag(localized(key));
    // Tags are matched by their shown text, not by key, so the set must hold the same localized
    // strings that were passed to addTag. A raw key would name no tag in the list.
    outlined->selectTags(
        std::set<std::string>{localized("kitSample_tagSleep"), localized("kitSample_tagFocus")});
    // Added after the selection and absent from its set, so the habit look is shown on a tag that
    // was not selected. The returned tag lets this one be styled without touching the others.
    auto habit = outlined->addTag(localized("kitSample_habitAlcohol"));
    outlined->applyHabitLook(*habit);
    auto emoji = factory.createMoodEmojiListView(Palette::rowBackground(), false);
    emoji->addTag(localized("kitSample_moodHappy"), "😊");
    auto calm = emoji->addTag(localized("kitSample_moodCalm"), "😌");
    // Selection and the habit mark are set on the same tag to show them combined; the tags on
    // either side stay plain for comparison.
    calm->setSelected(true);
    calm->setHabitIndicator(true);
    emoji->addTag(localized("kitSample_moodTired"), "😴");
    return IComponentsFactory::createVerticalStack({sectionTitle("kitSample_tags"), outlined, emoji},
                                                   rowSpacing);
}

std::shared_ptr<ui::UIView> barButtons() {
    // The local vector hides the function buttons() within this scope.
    std::vector<std::shared_ptr<ui::UIView>> buttons;
    for (auto style :
         {BarButton::Style::zova, BarButton::Style::dismiss, BarButton::Style::pop, BarButton::Style::back,
          BarButton::Style::forward, BarButton::Style::calendar, BarButton::Style::user})
        buttons.push_back(BarButton::make(style, std::nullopt, Palette::whiteFill()));
    // row() would force the buttons into equal shares of the width, so the stack is made directly
    // and only the centring is repeated.
    auto stack = IComponentsFactory::createHorizontalStack(buttons, rowSpacing);
    stack->setAlignment(ui::UIStackViewAlignment::center);
    return IComponentsFactory::createVerticalStack({sectionTitle("kitSample_barButtons"), stack}, rowSpacing);
}

std::shared_ptr<ui::UIView> progress() {
    std::vector<std::shared_ptr<ui::UIView>> rings;
    // Both ends of the range and two values between them, so an empty and a full ring can be
    // checked beside partly filled ones.
    for (ui::CGFloat fill : {0.0, 0.25, 0.6, 1.0}) {
        auto ring = CircleLoader::make();
        ring->setFill(fill);
        rings.push_back(ring);
    }
    auto spinner = ui::UIActivityIndicatorView::make(ui::UIActivityIndicatorViewStyle::medium);
    spinner->setColor(ui::UIColor::white());
    // By UIKit's default an activity indicator hides while it is stopped, so without this call the
    // fifth place in the row would look empty.
    spinner->startAnimating();
    rings.push_back(spinner);
    auto breathing = ZovaProgressView::make(ui::UIColor::white(), {ui::UIColor::white()}, 4);
    breathing->setSegment(0, 0.35);
    // The row centres its views instead of stretching them, so the height is set here; the width
    // is the ring's equal share of the row.
    fixHeight(*breathing, ringSide);
    rings.push_back(breathing);
    return IComponentsFactory::createVerticalStack({sectionTitle("kitSample_progress"), row(rings)},
                                                   rowSpacing);
}

std::shared_ptr<ui::UIView> ratings() {
    // Left as made, to show the view's defaults next to the configured one.
    auto whole = RatingView::make();
    auto halves = RatingView::make();
    halves->setFillMode(1);
    halves->setRating(3.5);
    halves->setText(localized("kitSample_ratingCount"));
    auto large = RatingView::make();
    large->setStarSize(34);
    large->setEmptyBorderWidth(2);
    large->setFilledBorderWidth(2);
    large->setRating(4);
    auto stars = IComponentsFactory::createHorizontalStack({whole, halves}, 24);
    stars->setAlignment(ui::UIStackViewAlignment::center);
    auto column =
        IComponentsFactory::createVerticalStack({sectionTitle("kitSample_rating"), stars, large}, rowSpacing);
    // Leading alignment lets the star rows keep their own widths; with a filling column they would
    // be stretched across the page.
    column->setAlignment(ui::UIStackViewAlignment::leading);
    return column;
}

// Makes the same field in two states: without text the placeholder shows, with text the note does.
// All other settings are shared, so the two can be compared directly.
std::shared_ptr<MultilineTextField> textField(bool withText) {
    auto field = MultilineTextField::make();
    field->setBackgroundColor(Palette::rowBackground());
    field->layer()->setCornerRadius(12);
    field->setFont(ui::UIFont::systemFont(16));
    field->setTextColor(ui::UIColor::white());
    field->setTextContainerInset({10, 12, 10, 12});
    field->setPlaceholder(localized("kitSample_placeholder"));
    field->setPlaceholderColor(Palette::muted());
    // The symbol lookup can yield null, and then the field simply has no image; the origin set
    // below is applied either way.
    if (auto heart = ui::UIImage::systemName("heart.fill"))
        field->setLeftImage(heart->withTintColor(Palette::star()));
    field->setLeftViewOrigin({12, 12});
    if (withText) field->setText(localized("kitSample_note"));
    fixHeight(*field, 76);
    return field;
}

std::shared_ptr<ui::UIView> textFields() {
    return IComponentsFactory::createVerticalStack(
        {sectionTitle("kitSample_textField"), textField(false), textField(true)}, rowSpacing);
}

// Returns the concrete type, not UIView, so that a caller can still replace the colours, as
// surfaces() does for its stripes.
std::shared_ptr<GradientView> gradientTile(bool horizontal, bool diagonal, ui::CAGradientLayerType type) {
    auto tile = GradientView::make();
    tile->setColors({Palette::accent(), Palette::screenBackground()});
    tile->horizontalMode = horizontal;
    tile->diagonalMode = diagonal;
    tile->type = type;
    tile->layer()->setCornerRadius(12);
    tile->setClipsToBounds(true);
    fixHeight(*tile, tileHeight);
    return tile;
}

std::shared_ptr<ui::UIView> surfaces() {
    auto card = ui::UIView::make();
    card->setBackgroundColor(Palette::rowBackground());
    card->layer()->setCornerRadius(12);
    // This card must not clip to its bounds: the shadow falls outside them and would be cut off.
    Shadow::raised().apply(*card->layer());
    fixHeight(*card, tileHeight);
    // A blur over the top half of a gradient backdrop with a word on it.
    auto backdrop = ui::UIView::make();
    // Clipping is needed here, as the children are square-cornered or placed by frame and could
    // reach past the rounded edge.
    backdrop->setClipsToBounds(true);
    backdrop->layer()->setCornerRadius(12);
    fixHeight(*backdrop, tileHeight);
    auto stripes = gradientTile(true, false, ui::CAGradientLayerType::axial);
    stripes->setColors({Palette::star(), Palette::accent(), Palette::tag(), Palette::red()});
    stripes->setFrame({{0, 0}, {200, tileHeight}});
    // gradientTile() switched this off through fixHeight, but the stripes are placed by frame, so
    // it goes on again. The height constraint from there stays active, so the frame's height must
    // remain tileHeight or the two would conflict.
    stripes->setTranslatesAutoresizingMaskIntoConstraints(true);
    stripes->autoresizingMask = ui::UIViewAutoresizing::flexibleWidth;
    backdrop->addSubview(stripes);
    // Sharp text across both halves shows what the blur does to what lies behind it.
    auto words = factory.largeTitleLabel(localized("kitSample_blur"));
    words->setFrame({{12, 0}, {188, tileHeight}});
    words->setTranslatesAutoresizingMaskIntoConstraints(true);
    backdrop->addSubview(words);
    // Covers the top 56 / 2 = 28 points. It is added last because later subviews lie in front, and
    // the blur works on what is behind it: the stripes and the words.
    auto blur = LocalDynamicBlurView::make({{0, 0}, {200, tileHeight / 2}});
    blur->setBlurRadius(6);
    blur->setTrackingMode(BlurTrackingMode::common);
    blur->autoresizingMask = ui::UIViewAutoresizing::flexibleWidth;
    backdrop->addSubview(blur);
    return IComponentsFactory::createVerticalStack(
        {sectionTitle("kitSample_surfaces"),
         row({gradientTile(false, false, ui::CAGradientLayerType::axial),
              gradientTile(false, true, ui::CAGradientLayerType::axial),
              gradientTile(false, false, ui::CAGradientLayerType::radial)}),
         row({card, backdrop})},
        rowSpacing);
}

}  // namespace

void SampleSheetController::viewDidLoad() {
    view()->setBackgroundColor(Palette::screenBackground());
    // Pages 3 and 4 return early because they add and constrain their own content; only the
    // background colour is common to all pages.
    if (page_ == 3) {
        buildRowsAndHeadersPage(view());
        return;
    }
    if (page_ == 4) {
        buildCardsPage(view());
        return;
    }
    auto title = factory.largeTitleLabel(localized("kitSample_title"));
    title->setTextAlignment(ui::NSTextAlignment::natural);
    // Page 1 gets the first set, and any other number that comes this far gets the second. The
    // command-line tool clamps its argument to 1 through pageCount, so from there only 2 does.
    auto content = page_ == 1 ? IComponentsFactory::createVerticalStack(
                                    {title, buttons(), tags(), barButtons(), progress()}, sectionSpacing)
                              : IComponentsFactory::createVerticalStack(
                                    {title, ratings(), textFields(), surfaces()}, sectionSpacing);
    // The content must be in the view before the constraints below are activated, since they need
    // a common ancestor.
    view()->addSubview(content);
    content->setTranslatesAutoresizingMaskIntoConstraints(false);
    // No bottom constraint: the height follows from the groups, and nothing scrolls if they
    // outgrow the screen. The trailing constant is negative because it is added to the view's
    // edge, so on the 820-point tablet the content runs from 16 to 804.
    ui::NSLayoutConstraint::activate(
        {content->topAnchor().constraintEqualTo(view()->safeAreaLayoutGuide().topAnchor()),
         content->leadingAnchor().constraintEqualTo(view()->leadingAnchor(), margin),
         content->trailingAnchor().constraintEqualTo(view()->trailingAnchor(), -margin)});
}

}  // namespace zova
