/*
 * Holds a tag's style as private values and pushes changes out from the setters rather than at
 * draw time. Background, border and text colours go to reloadStyles, which the state overrides
 * also call; paddings, font and icon sizes go into the title edge insets. intrinsicContentSize and
 * layoutSubviews later read the same values, along with the public spacing and explicit sizes,
 * which trigger nothing when assigned. Tags come from make or copying, as both finish the setup
 * that a constructor cannot do.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Theme/Fonts.hpp"
#include "Presentation/SharedElements/Views/Tags/HabitIndicatorView.hpp"
#include "Presentation/SharedElements/Views/Tags/TagCloseButton.hpp"
#include "ui/NSLineBreakMode.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIFont.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// One tag chip: a button with a one-line title, an optional emoji above it, an optional remove
// button at its right end, a habit mark on the emoji's corner, and colours for the normal,
// highlighted and selected states. It shrinks while pressed (the press highlight) and its
// button actions still fire.
//
// Each setter applies its effect at once; the initial values are in place without running the
// effects, so a fresh tag has zero title insets until a padding, emoji or remove-button
// property is set.
class TagView : public ui::UIButton {
public:
    // Marks the constructor as meant for the factories: std::make_shared needs it public, but a
    // tag built without attach has no subviews or press gesture.
    struct Private {};
    TagView(Private, const std::string& title, const std::optional<std::string>& emoji);
    // init(title:emoji:)
    static std::shared_ptr<TagView> make(const std::string& title,
                                         const std::optional<std::string>& emoji = {});
    // init(copying:): the other tag's title, font, emoji and their frames; follow with
    // `copyStyle(from:)` for its look.
    static std::shared_ptr<TagView> copying(const TagView& other);

    static constexpr ui::CGFloat emojiFontSize = 100;
    // Lets the 100 point glyph shrink as far as 100 * 0.01 = 1 point to fit its label.
    static constexpr ui::CGFloat emojiMinimumScale = 0.01;

    // Look (each restyles or re-insets as noted in the setter).
    ui::CGFloat cornerRadius() const { return cornerRadius_; }
    // The getter returns the radius asked for, while the layer's is capped by the height at the
    // time of the call.
    void setCornerRadius(ui::CGFloat radius);
    ui::CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(ui::CGFloat width);
    const std::optional<ui::UIColor>& borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<ui::UIColor> color);
    const ui::UIColor& textColor() const { return textColor_; }
    void setTextColor(ui::UIColor color);
    const ui::UIColor& selectedTextColor() const { return selectedTextColor_; }
    void setSelectedTextColor(ui::UIColor color);
    ui::NSLineBreakMode titleLineBreakMode() const { return titleLineBreakMode_; }
    void setTitleLineBreakMode(ui::NSLineBreakMode mode);
    ui::CGFloat paddingYTop() const { return paddingYTop_; }
    void setPaddingYTop(ui::CGFloat padding);
    ui::CGFloat paddingYBottom() const { return paddingYBottom_; }
    void setPaddingYBottom(ui::CGFloat padding);
    // Gap between emoji and title. Assigning it does not move the title; the top inset picks it up
    // when the top padding, font, emoji size or emoji visibility is next set.
    ui::CGFloat interItemYSpacing = 0;
    ui::CGFloat paddingX() const { return paddingX_; }
    void setPaddingX(ui::CGFloat padding);
    // For both explicit sizes, zero or less leaves the measured size in force.
    ui::CGFloat explicitHeight = 0;
    ui::CGFloat explicitWidth = 0;
    const ui::UIColor& tagBackgroundColor() const { return tagBackgroundColor_; }
    void setTagBackgroundColor(ui::UIColor color);
    const std::optional<ui::UIColor>& highlightedBackgroundColor() const {
        return highlightedBackgroundColor_;
    }
    // Without a value, a press leaves the background as it was.
    void setHighlightedBackgroundColor(std::optional<ui::UIColor> color);
    const std::optional<ui::UIColor>& selectedBorderColor() const { return selectedBorderColor_; }
    // Without a value, a selected tag uses borderColor.
    void setSelectedBorderColor(std::optional<ui::UIColor> color);
    const std::optional<ui::UIColor>& selectedBackgroundColor() const { return selectedBackgroundColor_; }
    // Without a value, a selected tag uses tagBackgroundColor.
    void setSelectedBackgroundColor(std::optional<ui::UIColor> color);
    const ui::UIFont& textFont() const { return textFont_; }
    void setTextFont(const ui::UIFont& font);
    bool contentHidden() const { return contentHidden_; }
    void setContentHidden(bool hidden);
    bool enableRemoveButton() const { return enableRemoveButton_; }
    void setEnableRemoveButton(bool enable);
    bool enableEmojiView() const { return enableEmojiView_; }
    void setEnableEmojiView(bool enable);
    ui::CGFloat removeButtonIconSize() const { return removeButtonIconSize_; }
    void setRemoveButtonIconSize(ui::CGFloat size);
    ui::CGFloat emojiIconSize() const { return emojiIconSize_; }
    void setEmojiIconSize(ui::CGFloat size);
    // The button itself stores the line width and colour, so there is no second copy to keep in
    // step.
    ui::CGFloat removeIconLineWidth() const { return removeButton_->lineWidth; }
    void setRemoveIconLineWidth(ui::CGFloat width);
    const ui::UIColor& removeIconLineColor() const { return removeButton_->lineColor; }
    void setRemoveIconLineColor(ui::UIColor color);
    std::function<void(TagView&)> onTapView;

    const std::shared_ptr<TagCloseButton>& removeButton() const { return removeButton_; }
    const std::shared_ptr<ui::UILabel>& emojiView() const { return emojiView_; }
    const std::shared_ptr<HabitIndicatorView>& habitIndicatorView() const { return habitIndicatorView_; }
    ui::CGSize emojiSize() const { return emojiSize_; }

    std::string titleText() const;
    std::string emojiText() const { return emojiView_->text(); }
    // layoutSubviews places the emoji only while it is enabled, so this is current only after such
    // a layout pass.
    ui::CGFloat emojiTopY() const { return emojiView_->frame().minY(); }

    void copyStyle(const TagView& other);
    void setHabitIndicator(bool isActive) { habitIndicatorView_->update(isActive); }
    void reloadStyles();

    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    // The layer holds an already resolved border colour, which does not follow a light or dark
    // switch, so it is resolved again here.
    void traitCollectionDidChange(const ui::UITraitCollection& previous) override;
    ui::CGSize intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    ui::CGFloat cornerRadius_ = 0;
    ui::CGFloat borderWidth_ = 0;
    std::optional<ui::UIColor> borderColor_;
    ui::UIColor textColor_ = ui::UIColor::white();
    ui::UIColor selectedTextColor_ = ui::UIColor::white();
    ui::NSLineBreakMode titleLineBreakMode_ = ui::NSLineBreakMode::byTruncatingMiddle;
    ui::CGFloat paddingYTop_ = 2;
    ui::CGFloat paddingYBottom_ = 2;
    ui::CGFloat paddingX_ = 5;
    ui::UIColor tagBackgroundColor_ = ui::UIColor::gray();
    std::optional<ui::UIColor> highlightedBackgroundColor_;
    std::optional<ui::UIColor> selectedBorderColor_;
    std::optional<ui::UIColor> selectedBackgroundColor_;
    ui::UIFont textFont_ = Fonts::regular(12);
    bool contentHidden_ = false;
    bool enableRemoveButton_ = false;
    bool enableEmojiView_ = false;
    ui::CGFloat removeButtonIconSize_ = 12;
    ui::CGFloat emojiIconSize_ = 40;
    // Square of emojiIconSize_; setEmojiIconSize writes both, while measuring and layout read only
    // this one.
    ui::CGSize emojiSize_{40, 40};
    std::shared_ptr<TagCloseButton> removeButton_ = TagCloseButton::make();
    std::shared_ptr<ui::UILabel> emojiView_;
    std::shared_ptr<HabitIndicatorView> habitIndicatorView_ = HabitIndicatorView::make();

    // Takes the shared pointer because the gesture and the remove button's link to its tag are set
    // from it.
    static void attach(const std::shared_ptr<TagView>& tag);
    void setupView();
    // Each of the three updaters rewrites one side of the title insets and keeps the others, so it
    // has to run whenever a value it reads changes.
    void updateTopInset();
    void updateBottomInset();
    void updateRightInset();
    ui::CGFloat lineOverflow() const;
};

}  // namespace zova
