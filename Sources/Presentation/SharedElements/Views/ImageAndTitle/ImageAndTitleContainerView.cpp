/*
 * Builds a container view around one horizontal stack, and measures how many lines a comment fills
 * at a history entry's text width. The folding checks in the header both rest on that count, so
 * its rounding decides when a comment starts to fold.
 */
#include "Presentation/SharedElements/Views/ImageAndTitle/ImageAndTitleContainerView.hpp"

#include <cmath>
#include <string>

#include "Presentation/SharedElements/Views/Style/KitDevice.hpp"
#include "ui/NSAttributedString.hpp"
#include "ui/UIScreen.hpp"

namespace zova {

std::shared_ptr<ImageAndTitleContainerView> ImageAndTitleContainerView::make() {
    auto view = std::make_shared<ImageAndTitleContainerView>(Private{});
    auto& stack = *view->stackView_;
    view->addSubview(view->stackView_);
    stack.setAxis(ui::NSLayoutConstraintAxis::horizontal);
    stack.setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::NSLayoutConstraint::activate({stack.topAnchor().constraintEqualTo(view->topAnchor()),
                                      stack.leadingAnchor().constraintEqualTo(view->leadingAnchor()),
                                      stack.trailingAnchor().constraintEqualTo(view->trailingAnchor()),
                                      stack.bottomAnchor().constraintEqualTo(view->bottomAnchor())});
    return view;
}

int HistoryCommentFolding::lineCount(std::string_view comment, const ui::UIFont& font,
                                     std::optional<ui::CGFloat> screenWidth) {
    const ui::CGFloat screen = screenWidth.value_or(ui::UIScreen::main()->bounds().width());
    // Both the screen-side room and the entry's own insets (94 points) come off: a 390-point phone
    // leaves 390 - 48 - 94 = 248 points.
    const ui::CGFloat width = screen - (KitDevice::isPad() ? padSideRoom : phoneSideRoom) - entryInsets;
    const ui::CGFloat lineHeight = font.lineHeight();
    if (comment.empty() || width <= 0 || lineHeight <= 0) return 0;
    const ui::CGRect box = ui::boundingRect(
        std::string(comment), {width, 1e7},
        ui::NSStringDrawingOptions::usesLineFragmentOrigin | ui::NSStringDrawingOptions::usesFontLeading,
        {.font = font});
    // The cast drops the remainder. With a line height of 17.9, three lines measure 53.7, round up
    // to 54 and give 3.02, so 3; without the ceil, a quotient a hair under 3 would count as 2.
    return static_cast<int>(std::ceil(box.size.height) / lineHeight);
}

}  // namespace zova
