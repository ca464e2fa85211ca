#pragma once

#include <memory>
#include <optional>

#include "foundation/Timer.hpp"
#include "ui/UIView.hpp"

namespace ui {

enum class UIActivityIndicatorViewStyle { medium, large };

// The spinning spokes that say "working": while animating, the bright spoke steps round on
// the shared clock; when stopped it hides itself (unless told not to).
class UIActivityIndicatorView : public UIView {
public:
    static constexpr int spokeCount = 8;
    // One full turn takes this long.
    static constexpr double revolutionDuration = 1.0;
    static constexpr CGFloat mediumSize = 20;
    static constexpr CGFloat largeSize = 37;

    explicit UIActivityIndicatorView(
        UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyle::medium);
    ~UIActivityIndicatorView() override;
    static std::shared_ptr<UIActivityIndicatorView> make(
        UIActivityIndicatorViewStyle style = UIActivityIndicatorViewStyle::medium) {
        return std::make_shared<UIActivityIndicatorView>(style);
    }

    UIActivityIndicatorViewStyle style() const { return style_; }
    void setStyle(UIActivityIndicatorViewStyle style);
    std::optional<UIColor> color() const { return color_; }
    void setColor(std::optional<UIColor> color);
    bool hidesWhenStopped() const { return hidesWhenStopped_; }
    void setHidesWhenStopped(bool hides);

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return timer_ != nullptr; }
    // Which spoke is brightest now (0 at the top, clockwise).
    int phase() const { return phase_; }

    CGSize intrinsicContentSize() const override;
    CGSize sizeThatFits(CGSize) const override { return intrinsicContentSize(); }
    void draw(const CGRect& rect) override;

private:
    UIActivityIndicatorViewStyle style_;
    std::optional<UIColor> color_;
    bool hidesWhenStopped_ = true;
    std::shared_ptr<foundation::Timer> timer_;
    int phase_ = 0;
};

}  // namespace ui
