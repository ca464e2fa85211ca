#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ui/UIFont.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIView.hpp"

namespace zova {

// Holds the one horizontal stack in which a history entry shows its image and title.
class ImageAndTitleContainerView : public ui::UIView {
public:
    struct Private {};
    explicit ImageAndTitleContainerView(Private) {}
    static std::shared_ptr<ImageAndTitleContainerView> make();

    const std::shared_ptr<ui::UIStackView>& stackView() const { return stackView_; }

private:
    std::shared_ptr<ui::UIStackView> stackView_ = ui::UIStackView::make();
};

// Whether a history entry's mood comment is long enough to fold, and how many lines it takes.
struct HistoryCommentFolding {
    static constexpr ui::CGFloat padSideRoom = 160;
    static constexpr ui::CGFloat phoneSideRoom = 48;
    // The insets of the entry's own layout, taken off the width as well.
    static constexpr ui::CGFloat entryInsets = 10 + 24 + 48 + 12;
    static constexpr int foldedLines = 3;

    // The lines `comment` takes in `font` at the entry's text width for a screen `screenWidth`
    // wide (the main screen's when none is given); 0 for an empty comment or no room.
    static int lineCount(std::string_view comment, const ui::UIFont& font,
                         std::optional<ui::CGFloat> screenWidth = std::nullopt);
    static bool isFoldable(std::string_view comment, const ui::UIFont& font,
                           std::optional<ui::CGFloat> screenWidth = std::nullopt) {
        return lineCount(comment, font, screenWidth) > foldedLines;
    }
    // The comment label's line limit: all lines (0) unless the comment is foldable and folded.
    static int numberOfLines(std::string_view comment, const ui::UIFont& font, bool folded,
                             std::optional<ui::CGFloat> screenWidth = std::nullopt) {
        return folded && isFoldable(comment, font, screenWidth) ? foldedLines : 0;
    }
};

}  // namespace zova
