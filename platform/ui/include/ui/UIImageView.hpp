#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/Timer.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIView.hpp"

namespace ui {

// Shows an image placed by the view's content mode; template images take the tint colour.
// With `animationImages` it cycles through them on the shared clock while animating. Its
// intrinsic size is the image's size in points.
class UIImageView : public UIView {
public:
    explicit UIImageView(const CGRect& frame = {});
    explicit UIImageView(std::optional<UIImage> image,
                         std::optional<UIImage> highlightedImage = std::nullopt);
    ~UIImageView() override;
    static std::shared_ptr<UIImageView> make(const CGRect& frame = {}) {
        return std::make_shared<UIImageView>(frame);
    }
    static std::shared_ptr<UIImageView> make(std::optional<UIImage> image) {
        return std::make_shared<UIImageView>(std::move(image));
    }

    const std::optional<UIImage>& image() const { return image_; }
    void setImage(std::optional<UIImage> image);
    const std::optional<UIImage>& highlightedImage() const { return highlightedImage_; }
    void setHighlightedImage(std::optional<UIImage> image);
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    std::vector<UIImage> animationImages;
    double animationDuration = 0;          // 0: one thirtieth of a second per image
    std::size_t animationRepeatCount = 0;  // 0: for ever
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != nullptr; }

    // The image shown now (the animation frame, the highlighted image or the image).
    std::optional<UIImage> displayedImage() const;
    // Where the image goes within `bounds` for the content mode.
    CGRect imageRect(CGSize imageSize) const;

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize size) const override;
    // Final: a picture that fills the bounds pixel for pixel is shown as it is, without drawing
    // (see `pixelsAsDrawn`), which a subclass drawing more would lose.
    void draw(const CGRect& rect) final;
    std::optional<CGImage> pixelsAsDrawn(std::size_t width, std::size_t height) const override;
    void tintColorDidChange() override { setNeedsDisplay(); }

private:
    std::optional<UIImage> image_;
    std::optional<UIImage> highlightedImage_;
    bool highlighted_ = false;
    std::shared_ptr<foundation::Timer> timer_;
    std::size_t frame_ = 0;
    std::size_t cycles_ = 0;

    void imageDidChange(CGSize oldSize);
    void advanceFrame();
};

}  // namespace ui
