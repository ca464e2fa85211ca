#pragma once

#include <memory>
#include <optional>

#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The line between scroll-stack rows: a square of side `thickness` by intrinsic size, so the
// row's constraints stretch it into a line in whichever direction they leave free. It is
// drawn with its background colour, or with an image once one is given.
class ScrollStackSeparator : public ui::UIView {
public:
    ScrollStackSeparator();
    static std::shared_ptr<ScrollStackSeparator> make() { return std::make_shared<ScrollStackSeparator>(); }

    ui::CGFloat thickness() const { return thickness_; }
    void setThickness(ui::CGFloat thickness);
    const std::optional<ui::UIImage>& image() const { return image_; }
    // No image keeps whatever image the separator already shows.
    void setImage(std::optional<ui::UIImage> image);
    ui::UIColor color() const { return backgroundColor().value_or(ui::UIColor::clear()); }

    const std::shared_ptr<ui::UIImageView>& imageView();
    const std::shared_ptr<ui::UIStackView>& stackView();

    ui::CGSize intrinsicContentSize() const override { return {thickness_, thickness_}; }

private:
    ui::CGFloat thickness_ = 1;
    std::optional<ui::UIImage> image_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UIStackView> stackView_;

    void pinStackView();
};

}  // namespace zova
