/*
 * Draws a string inside the layer's bounds, taking either a ready attributed string or a plain one
 * styled from the layer's own font, color, alignment and truncation settings. The attributed
 * string wins whenever it is set, so displayedString turns both cases into one form and
 * drawOwnContent has a single way to draw. The setters return early when nothing would change, and
 * report no change on a presentation copy.
 */
#include "ui/CATextLayer.hpp"

#include "ui/CGContext.hpp"

namespace ui {

void CATextLayer::setString(std::string string) {
    // An equal string still goes on when an attributed one is set, because that one would
    // otherwise keep hiding it.
    if (string == string_ && !attributed_) return;
    string_ = std::move(string);
    attributed_.reset();
    if (!isPresentation()) didChange("string", CAAnimationValue{});
}

void CATextLayer::setAttributedString(std::optional<NSAttributedString> string) {
    if (string == attributed_) return;
    attributed_ = std::move(string);
    if (!isPresentation()) didChange("string", CAAnimationValue{});
}

void CATextLayer::setFont(const UIFont& font) {
    if (font == font_) return;
    font_ = font;
    if (!isPresentation()) didChange("font", CAAnimationValue{});
}

NSAttributedString CATextLayer::displayedString() const {
    if (attributed_) return *attributed_;
    TextAttributes attributes;
    // A size of 0 or less is drawn at 36, while fontSize still reads back as stored.
    attributes.font = font_.withSize(fontSize_ > 0 ? fontSize_ : 36);
    attributes.foregroundColor = foregroundColor_ ? UIColor(*foregroundColor_) : UIColor::clear();
    NSParagraphStyle style;
    switch (alignmentMode) {
        case CATextLayerAlignmentMode::natural:
            style.alignment = NSTextAlignment::natural;
            break;
        case CATextLayerAlignmentMode::left:
            style.alignment = NSTextAlignment::left;
            break;
        case CATextLayerAlignmentMode::right:
            style.alignment = NSTextAlignment::right;
            break;
        case CATextLayerAlignmentMode::center:
            style.alignment = NSTextAlignment::center;
            break;
        case CATextLayerAlignmentMode::justified:
            style.alignment = NSTextAlignment::justified;
            break;
    }
    // Wrapped text ignores truncationMode and keeps the paragraph style's default line break mode.
    if (!isWrapped) {
        switch (truncationMode) {
            case CATextLayerTruncationMode::none:
                style.lineBreakMode = NSLineBreakMode::byClipping;
                break;
            case CATextLayerTruncationMode::start:
                style.lineBreakMode = NSLineBreakMode::byTruncatingHead;
                break;
            case CATextLayerTruncationMode::middle:
                style.lineBreakMode = NSLineBreakMode::byTruncatingMiddle;
                break;
            case CATextLayerTruncationMode::end:
                style.lineBreakMode = NSLineBreakMode::byTruncatingTail;
                break;
        }
    }
    attributes.paragraphStyle = style;
    return NSAttributedString(string_, attributes);
}

void CATextLayer::drawOwnContent(CGContext& context) const {
    if (string_.empty() && (!attributed_ || attributed_->length() == 0)) return;
    // Saved before clipping, so the clip does not reach drawing that follows.
    auto saved = context.savedGState();
    context.clip(bounds());
    displayedString().draw(context, bounds());
}

std::optional<CAAnimationValue> CATextLayer::ownValue(std::string_view key) const {
    if (key == "fontSize") return fontSize_;
    if (key == "foregroundColor")
        return foregroundColor_ ? CAAnimationValue(*foregroundColor_) : CAAnimationValue{};
    return std::nullopt;
}

bool CATextLayer::setOwnValue(const CAAnimationValue& value, std::string_view key) {
    // A fontSize value that is not a number goes on to CALayer; a foregroundColor value that is
    // not a color unsets the color, and the text then draws as clear.
    if (auto* n = std::get_if<CGFloat>(&value); n && key == "fontSize") {
        setFontSize(*n);
    } else if (key == "foregroundColor") {
        auto* c = std::get_if<CGColor>(&value);
        setForegroundColor(c ? std::optional<CGColor>(*c) : std::nullopt);
    } else {
        return CALayer::setOwnValue(value, key);
    }
    return true;
}

}  // namespace ui
