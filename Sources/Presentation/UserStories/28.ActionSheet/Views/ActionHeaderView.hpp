#pragma once

#include <memory>
#include <vector>

#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionDatePickerView.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/ActionSliderView.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIGestureRecognizer.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// An action sheet's header: title, optional subtitle, an optional slider or countdown-picker
// row, and a hairline under it.
class ActionHeaderView : public ui::UIView {
public:
    using ConfigurationModel = ActionHeaderConfigurationModel;
    static constexpr ui::CGFloat textInset = 24;
    static constexpr ui::CGFloat verticalInset = 20;
    static constexpr ui::CGFloat subtitleGap = 4;
    static constexpr ui::CGFloat sliderGap = 6;
    static constexpr ui::CGFloat sliderInset = 30;
    static constexpr ui::CGFloat sliderHeight = 60;
    static constexpr double fadeDuration = 0.1;
    static constexpr ui::CGFloat inactiveAlpha = 0.3;

    // Views are added once the header is shared: create it with `make`.
    static std::shared_ptr<ActionHeaderView> make(const ui::CGRect& frame = {});
    explicit ActionHeaderView(const ui::CGRect& frame = {});

    // The shared text attributes of the title and the subtitle.
    static const ui::TextAttributes& titleAttributes();
    static const ui::TextAttributes& subtitleAttributes();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ActionSliderView>& sliderView() const { return sliderView_; }
    const std::shared_ptr<ActionDatePickerView>& pickerView() const { return pickerView_; }
    const std::shared_ptr<ui::UIView>& separatorView() const { return separatorView_; }
    bool isActive() const { return isActive_; }

    void configure(const ConfigurationModel& model);
    void setActive(bool active);
    // Whether a press may start here: never on the slider or the wheel.
    bool shouldBeginTracking(ui::UIGestureRecognizer& recognizer) const;
    // Hands the wheel's duration to the picker's change closure (only while it is shown).
    void commitPickerValue();

private:
    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> subtitleLabel_ = ui::UILabel::make();
    std::shared_ptr<ActionSliderView> sliderView_ = ActionSliderView::make();
    std::shared_ptr<ActionDatePickerView> pickerView_ = ActionDatePickerView::make();
    std::shared_ptr<ui::UIView> separatorView_ = ui::UIView::make();
    std::shared_ptr<ui::NSLayoutConstraint> separatorHeight_;
    std::vector<std::shared_ptr<ui::NSLayoutConstraint>> textConstraints_;
    bool isActive_ = true;

    void setupViews();
    void pin(ui::UIView& view, ui::CGFloat top, const ui::NSLayoutYAxisAnchor& below, ui::CGFloat sides);
    // The text above the row (the subtitle when there is one) ends the header, or a row follows.
    void placeTexts(bool subtitle, bool rowFollows);
};

}  // namespace zova
