/*
 * Works out how much room a bottom button needs: a custom width is taken as it stands, otherwise
 * the title is measured and a fixed allowance added, larger when an image sits beside it.
 */
#include "Presentation/SharedElements/Views/BottomButton/BottomButtonModel.hpp"

#include <cmath>

#include "Core/Theme/Fonts.hpp"
#include "ui/NSParagraphStyle.hpp"

namespace zova {

namespace {

constexpr ui::CGFloat height = 48;
constexpr ui::CGFloat textOnlyPadding = 28;
constexpr ui::CGFloat withImagePadding = 60;

ui::CGFloat titleWidth(const std::string& text, ui::CGFloat fittingWidth) {
    ui::TextAttributes attributes;
    attributes.font = Fonts::smallTitle();
    ui::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 0;
    paragraph.alignment = ui::NSTextAlignment::center;
    attributes.paragraphStyle = paragraph;
    return ui::boundingRect(text, {fittingWidth, height}, ui::NSStringDrawingOptions::usesLineFragmentOrigin,
                            attributes)
        .size.width;
}

}  // namespace

ui::CGSize BottomButtonModel::size(ui::CGFloat fittingWidth) const {
    if (state.kind == BottomButtonState::Kind::custom && state.width) return {*state.width, height};
    if (!image && !imageURL) {
        if (!text) return {0, 0};
        return {titleWidth(*text, fittingWidth) + textOnlyPadding, height};
    }
    // The attributed text is measured without the fitting width and rounded up, so a width of
    // 100.2 becomes 101 and the result 161.
    if (attributedText) return {std::ceil(attributedText->size().width) + withImagePadding, height};
    if (text) return {titleWidth(*text, fittingWidth) + withImagePadding, height};
    // An image without any title gives a 48 by 48 square.
    return {height, height};
}

}  // namespace zova
