#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/NSAttributedString.hpp"
#include "ui/NSLineBreakMode.hpp"
#include "ui/NSTextAlignment.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIFont.hpp"
#include "ui/UIView.hpp"

namespace ui {

class TextLayout;

enum class UIBaselineAdjustment { alignBaselines, alignCenters, none };

// Read-only text: one line or several, aligned, wrapped at words and truncated by the line
// break mode on the last line, optionally shrunk to fit its width. Its intrinsic size is the
// laid-out text (wrapped at `preferredMaxLayoutWidth` or, once it has one, its own width);
// text is drawn centred vertically in the bounds, as the platform does.
class UILabel : public UIView {
public:
    explicit UILabel(const CGRect& frame = {});
    static std::shared_ptr<UILabel> make(const CGRect& frame = {}) {
        return std::make_shared<UILabel>(frame);
    }

    // `text` and `attributedText` are two views of one value: setting either replaces both.
    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The text with the label's font, colour and alignment filled in where runs have none.
    NSAttributedString attributedText() const;
    void setAttributedText(std::optional<NSAttributedString> text);

    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    const UIColor& textColor() const { return textColor_; }
    void setTextColor(const UIColor& color);
    std::optional<UIColor> highlightedTextColor;
    NSTextAlignment textAlignment() const { return alignment_; }
    void setTextAlignment(NSTextAlignment alignment);
    // 0: as many lines as the text needs.
    std::size_t numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(std::size_t lines);
    NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
    void setLineBreakMode(NSLineBreakMode mode);
    bool adjustsFontSizeToFitWidth() const { return adjustsToFit_; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    CGFloat minimumScaleFactor() const { return minimumScale_; }
    void setMinimumScaleFactor(CGFloat factor);
    UIBaselineAdjustment baselineAdjustment = UIBaselineAdjustment::alignBaselines;
    bool adjustsFontForContentSizeCategory = false;
    CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
    void setPreferredMaxLayoutWidth(CGFloat width);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // The rectangle the text takes within `bounds` for at most `lines` lines (0: any).
    virtual CGRect textRect(const CGRect& bounds, std::size_t lines) const;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    void draw(const CGRect& rect) override;

private:
    std::string text_;
    std::optional<NSAttributedString> attributed_;
    UIFont font_ = UIFont::systemFont(17);
    UIColor textColor_ = UIColor::label();
    NSTextAlignment alignment_ = NSTextAlignment::natural;
    std::size_t numberOfLines_ = 1;
    NSLineBreakMode lineBreakMode_ = NSLineBreakMode::byTruncatingTail;
    bool adjustsToFit_ = false;
    CGFloat minimumScale_ = 0;
    CGFloat preferredMaxLayoutWidth_ = 0;
    bool enabled_ = true;
    bool highlighted_ = false;
    // The width of the last layout (a multi-line label's intrinsic size follows its width).
    CGFloat laidOutWidth_ = -1;
    // The last text measured and its size: each layout pass asks again at the same widths, and
    // shaping the text is the dear part of the answer.
    struct MeasuredText {
        NSAttributedString text;
        CGFloat width = 0;
        std::size_t lines = 0;
        NSLineBreakMode lineBreakMode = NSLineBreakMode::byTruncatingTail;
        CGSize used;
    };
    mutable std::optional<MeasuredText> measured_;

    void textDidChange();
    NSAttributedString displayedText(CGFloat fontScale) const;
    TextLayout layoutFor(CGFloat width, CGFloat fontScale) const;
    // The size the text takes at `width` unscaled: `layoutFor(width, 1).size()`, remembered.
    CGSize usedSize(CGFloat width) const;
    CGFloat fittingScale(CGFloat width) const;
};

}  // namespace ui
