#pragma once

#include <memory>

#include "ui/UIButton.hpp"
#include "ui/UIColor.hpp"

namespace zova {

class TagView;

// The remove button inside a tag chip: a cross of `lineWidth` in a square of `iconSize`,
// centred in the button (it overflows a smaller button equally on both sides).
class TagCloseButton : public ui::UIButton {
public:
    explicit TagCloseButton(const ui::CGRect& frame = {});
    static std::shared_ptr<TagCloseButton> make(const ui::CGRect& frame = {}) {
        return std::make_shared<TagCloseButton>(frame);
    }

    ui::CGFloat iconSize = 10;
    ui::CGFloat lineWidth = 1;
    ui::UIColor lineColor;
    std::weak_ptr<TagView> tagView;

    void draw(const ui::CGRect& rect) override;
};

}  // namespace zova
