#pragma once

#include <optional>
#include <string>

#include "ui/CALayer.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIFont.hpp"

namespace ui {

enum class CATextLayerAlignmentMode { natural, left, right, center, justified };
enum class CATextLayerTruncationMode { none, start, middle, end };

// A layer that draws a string in its bounds: plain text in a font, size and colour, or an
// attributed string as it is. Text wraps when `isWrapped`, else stays on one line, truncated
// by `truncationMode`. Drawn as vectors at the render's scale.
class CATextLayer : public CALayer {
public:
    CATextLayer() = default;
    CATextLayer(const CATextLayer&) = default;
    static std::shared_ptr<CATextLayer> make() { return std::make_shared<CATextLayer>(); }
    std::shared_ptr<CALayer> copyLayer() const override { return std::make_shared<CATextLayer>(*this); }

    const std::string& string() const { return string_; }
    void setString(std::string string);
    const std::optional<NSAttributedString>& attributedString() const { return attributed_; }
    void setAttributedString(std::optional<NSAttributedString> string);
    // The font's face; its size comes from `fontSize`. Helvetica at 36 points by default, drawn
    // with the system face.
    const UIFont& font() const { return font_; }
    void setFont(const UIFont& font);
    CGFloat fontSize() const { return fontSize_; }
    void setFontSize(CGFloat size) { setProperty(fontSize_, size, "fontSize"); }
    const std::optional<CGColor>& foregroundColor() const { return foregroundColor_; }
    void setForegroundColor(std::optional<CGColor> color) {
        setProperty(foregroundColor_, std::move(color), "foregroundColor");
    }
    CATextLayerAlignmentMode alignmentMode = CATextLayerAlignmentMode::natural;
    CATextLayerTruncationMode truncationMode = CATextLayerTruncationMode::none;
    bool isWrapped = false;

    // The text as drawn: the attributed string, or the plain one with the layer's attributes.
    NSAttributedString displayedString() const;
    void drawOwnContent(CGContext& context) const override;

protected:
    std::optional<CAAnimationValue> ownValue(std::string_view key) const override;
    bool setOwnValue(const CAAnimationValue& value, std::string_view key) override;

private:
    std::string string_;
    std::optional<NSAttributedString> attributed_;
    UIFont font_ = UIFont::systemFont(36);
    CGFloat fontSize_ = 36;
    std::optional<CGColor> foregroundColor_ = CGColor::white();
};

}  // namespace ui
