#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/NSAttributedString.hpp"
#include "ui/NSTextContainer.hpp"
#include "ui/TextLayout.hpp"

namespace ui {

class CGContext;

// Text laid out in a container that may have shapes cut out of it: the text goes in pieces
// (one per line where shapes interrupt the lines, one for everything otherwise), each a
// TextLayout placed in container coordinates. Offsets are the text's byte offsets.
class TextContainerLayout {
public:
    TextContainerLayout(const NSAttributedString& text, const NSTextContainer& container, CGFloat width);

    CGSize size() const { return size_; }
    std::size_t lineCount() const;
    std::size_t closestPosition(CGPoint point) const;
    CGRect caretRect(std::size_t offset) const;
    std::vector<CGRect> selectionRects(NSRange range) const;
    std::optional<std::string> link(CGPoint point) const;
    std::optional<NSRange> linkRange(CGPoint point) const;
    void draw(CGContext& context, CGPoint origin) const;

private:
    struct Piece {
        TextLayout layout;
        CGPoint origin;
        std::size_t offset;
    };
    NSAttributedString text_;
    std::vector<Piece> pieces_;
    CGSize size_{};

    const Piece* pieceAt(CGPoint point) const;
};

}  // namespace ui
