#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIVisualEffectView.hpp"

namespace zova {

// A transient confirmation toast: a small blurred, rounded box with an icon, a title and an
// optional message, faded and scaled in over a view, left up for a while and faded out. It takes
// no input: touches pass through it to whatever lies below.
//
// Configure it before showing: the image, the texts, which parts are hidden, optionally the box
// width and the view's layer z-position. Callers keep no reference: the scheduled dismissal
// holds the controller until it has run. With `keepsShowing` the caller keeps the controller and
// calls `hide()`.
class ZovaAlertViewController : public ZovaStyledViewController {
public:
    static constexpr ui::CGFloat defaultBoxWidth = 220;
    static constexpr double animationDuration = 0.25;
    static constexpr ui::CGFloat hiddenScale = 0.9;
    static constexpr ui::CGFloat hiddenAlpha = 0.1;

    static std::shared_ptr<ZovaAlertViewController> make();
    ~ZovaAlertViewController() override;

    // Built on first access and kept.
    virtual const std::shared_ptr<ui::UIVisualEffectView>& backgroundView();
    virtual const std::shared_ptr<ui::UIImageView>& imageView();
    virtual const std::shared_ptr<ui::UILabel>& titleLabel();
    virtual const std::shared_ptr<ui::UILabel>& messageLabel();

    // The box's width (220 points unless changed).
    void setBoxWidth(ui::CGFloat width);

    void viewDidLoad() override;
    virtual void setupViews();

    // Covers `target` with the toast for `duration` seconds (until `hide()` with `keepsShowing`).
    void show(const std::shared_ptr<ui::UIView>& target, double duration, bool keepsShowing);
    // Animates the box out, then takes the view away.
    virtual void hide();
    void onTapAction() { hide(); }

private:
    std::shared_ptr<ui::UIVisualEffectView> backgroundView_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> messageLabel_;
    std::shared_ptr<ui::NSLayoutConstraint> widthConstraint_;
    ui::CGFloat boxWidth_ = defaultBoxWidth;
};

}  // namespace zova
