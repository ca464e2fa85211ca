/*
 * Lays out a sheet header whose height follows from its content: texts on top, then at most one
 * constrained row, a slider or a countdown wheel. `make` installs the fixed parts, and `configure`
 * fills the texts, rebuilds the changeable constraints and picks the background. Those constraints
 * gather in `textConstraints_`, which `placeTexts` empties and refills before a row is pinned
 * below the last text. `setActive`, `shouldBeginTracking` and `commitPickerValue` then work on the
 * row that is in place.
 */
#include "Presentation/UserStories/28.ActionSheet/Views/ActionHeaderView.hpp"

#include "Core/Theme/Fonts.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSheetColors.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

namespace colors = actionsheetcolors;

namespace {

// Alignment goes into the paragraph style because attributed text brings its own style and does
// not rely on the label's setting.
ui::TextAttributes attributes(const ui::UIFont& font) {
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::center;
    return {
        .font = font, .foregroundColor = colors::fixed(colors::secondaryText()), .paragraphStyle = paragraph};
}

}  // namespace

const ui::TextAttributes& ActionHeaderView::titleAttributes() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ui::TextAttributes shared = attributes(Fonts::bold(15));
    return shared;
}

const ui::TextAttributes& ActionHeaderView::subtitleAttributes() {
    static const ui::TextAttributes shared = attributes(Fonts::regular(13));
    return shared;
}

ActionHeaderView::ActionHeaderView(const ui::CGRect& frame) : ui::UIView(frame) {
    setBackgroundColor(ui::UIColor::clear());
    titleLabel_->setFont(Fonts::bold(15));
    titleLabel_->setTextColor(colors::fixed(colors::secondaryText()));
    titleLabel_->setTextAlignment(ui::NSTextAlignment::center);
    subtitleLabel_->setFont(Fonts::regular(13));
    subtitleLabel_->setTextColor(colors::fixed(colors::secondaryText()));
    subtitleLabel_->setTextAlignment(ui::NSTextAlignment::center);
    separatorView_->setBackgroundColor(colors::fixed(colors::hairline()));
    // These views are placed by constraints alone; constraints made from their empty frames would
    // conflict with them.
    for (ui::UIView* view :
         {static_cast<ui::UIView*>(titleLabel_.get()), static_cast<ui::UIView*>(subtitleLabel_.get()),
          static_cast<ui::UIView*>(sliderView_.get()), static_cast<ui::UIView*>(pickerView_.get()),
          separatorView_.get()})
        view->setTranslatesAutoresizingMaskIntoConstraints(false);
}

std::shared_ptr<ActionHeaderView> ActionHeaderView::make(const ui::CGRect& frame) {
    auto header = std::make_shared<ActionHeaderView>(frame);
    header->setupViews();
    return header;
}

void ActionHeaderView::setupViews() {
    addSubview(titleLabel_);
    addSubview(separatorView_);
    // One physical pixel: at a screen scale of 3 the height is 1/3 point. The constraint is kept
    // so that `configure` can set it to 0 and hide the line.
    separatorHeight_ =
        separatorView_->heightAnchor().constraintEqualToConstant(1 / ui::UIScreen::main()->scale());
    ui::NSLayoutConstraint::activate({separatorView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                      separatorView_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                                      separatorView_->bottomAnchor().constraintEqualTo(bottomAnchor()),
                                      separatorHeight_});
    // Until `configure` runs, the header is laid out as a title alone.
    placeTexts(false, false);
}

// Only collects the three constraints; the caller must activate them and add a bottom one. The
// trailing constant is negated so that a positive `sides` insets both edges: 24 leaves 24 points
// free left and right.
void ActionHeaderView::pin(ui::UIView& view, ui::CGFloat top, const ui::NSLayoutYAxisAnchor& below,
                           ui::CGFloat sides) {
    textConstraints_.push_back(view.topAnchor().constraintEqualTo(below, top));
    textConstraints_.push_back(view.leadingAnchor().constraintEqualTo(leadingAnchor(), sides));
    textConstraints_.push_back(view.trailingAnchor().constraintEqualTo(trailingAnchor(), -sides));
}

void ActionHeaderView::placeTexts(bool subtitle, bool rowFollows) {
    // The old set must be switched off before the list is cleared, or it would stay in force and
    // conflict with the new one.
    ui::NSLayoutConstraint::deactivate(textConstraints_);
    textConstraints_.clear();
    pin(*titleLabel_, verticalInset, topAnchor(), textInset);
    ui::UIView* last = titleLabel_.get();
    if (subtitle) {
        pin(*subtitleLabel_, subtitleGap, titleLabel_->bottomAnchor(), textInset);
        last = subtitleLabel_.get();
    }
    if (!rowFollows) {
        // The header's height is measured from the same texts; a rounding apart gives way.
        auto bottom = last->bottomAnchor().constraintEqualTo(bottomAnchor(), -verticalInset);
        // Just below the required 1000, so this constraint yields before the required ones. It is
        // set before activation because a required constraint can't be made optional once active.
        bottom->setPriority(999);
        textConstraints_.push_back(bottom);
    }
    ui::NSLayoutConstraint::activate(textConstraints_);
}

void ActionHeaderView::configure(const ConfigurationModel& model) {
    titleLabel_->setAttributedText(ui::NSAttributedString(model.title, titleAttributes()));
    subtitleLabel_->setAttributedText(
        model.subtitle ? std::optional(ui::NSAttributedString(*model.subtitle, subtitleAttributes()))
                       : std::nullopt);
    const bool subtitle = model.subtitle.has_value();
    if (subtitle) addSubview(subtitleLabel_);
    // With a row to come, the texts leave the bottom open and the row's own bottom constraint
    // closes the header.
    placeTexts(subtitle, model.sliderModel || model.pickerModel);
    const auto& text = subtitle ? subtitleLabel_ : titleLabel_;
    // The slider wins when a model carries both rows.
    if (model.sliderModel) {
        addSubview(sliderView_);
        sliderView_->configure(*model.sliderModel);
        pin(*sliderView_, sliderGap, text->bottomAnchor(), sliderInset);
        textConstraints_.push_back(sliderView_->bottomAnchor().constraintEqualTo(bottomAnchor(), -sliderGap));
    } else if (model.pickerModel) {
        addSubview(pickerView_);
        pickerView_->configure(*model.pickerModel);
        // The wheel runs edge to edge and down to the header's bottom. With a title 18 points tall
        // and no subtitle, the height is 20 + 18 + 20 + 220 = 278 points.
        pin(*pickerView_, verticalInset, text->bottomAnchor(), 0);
        textConstraints_.push_back(pickerView_->bottomAnchor().constraintEqualTo(bottomAnchor()));
    }
    // The list also holds the text constraints that `placeTexts` has already activated; activating
    // those again changes nothing.
    ui::NSLayoutConstraint::activate(textConstraints_);
    if (!model.drawSeparator) separatorHeight_->setConstant(0);
    setBackgroundColor(
        colors::fixed(model.sliderModel || model.pickerModel ? colors::headerWithRow() : colors::card()));
    setActive(model.isActive);
    layoutIfNeeded();
}

// Dims the slider and blocks its touches; the wheel is left as it is.
void ActionHeaderView::setActive(bool active) {
    isActive_ = active;
    sliderView_->isActive = active;
    sliderView_->isUserInteractionEnabled = active;
    // The animation closure holds the slider itself, so it does not depend on this header staying
    // alive.
    auto slider = sliderView_;
    ui::UIView::animate(fadeDuration, [slider, active] { slider->setAlpha(active ? 1 : inactiveAlpha); });
}

bool ActionHeaderView::shouldBeginTracking(ui::UIGestureRecognizer& recognizer) const {
    const ui::UIView* row = nullptr;
    // A row counts only once it has been added and laid out with some height, since both row views
    // exist from the start.
    if (sliderView_->superview() && sliderView_->bounds().height() > 0) {
        row = sliderView_.get();
    } else if (pickerView_->superview() && pickerView_->bounds().height() > 0) {
        row = pickerView_.get();
    }
    if (!row) return true;
    // The location is taken in the row's own coordinates, the same space as its bounds.
    return !row->bounds().contains(recognizer.location(row));
}

void ActionHeaderView::commitPickerValue() {
    if (!pickerView_->superview() || pickerView_->bounds().height() <= 0) return;
    // Takes the duration straight from the wheel, so no change event is needed to deliver it.
    if (pickerView_->onChangeCompletion)
        pickerView_->onChangeCompletion(pickerView_->datePickerView()->countDownDuration());
}

}  // namespace zova
