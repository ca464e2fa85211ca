#pragma once

#include <memory>
#include <optional>

#include "Core/Theme/Theme.hpp"
#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "Presentation/SharedElements/Views/Gradients/GradientView.hpp"
#include "Presentation/SharedElements/Views/Images/URLImageView.hpp"
#include "foundation/URL.hpp"
#include "reactive/CurrentValueSubject.hpp"

namespace zova {

// The cover at the top of the meditation set screen: the set's picture filling the area, a dark
// veil, a gradient that blends the cover's lower half into the screen, and a blue tint over a set
// not released yet. Tells whether the cover is on screen: the screen is shown and the list has
// not scrolled more than half the cover away.
class MeditationSetHeaderViewController : public ZovaStyledViewController {
public:
    explicit MeditationSetHeaderViewController(Theme theme);
    static std::shared_ptr<MeditationSetHeaderViewController> make(Theme theme);

    // Shows the cover at `imageURL` (none: nothing loads) and the not-released tint.
    void configure(const std::optional<foundation::URL>& imageURL, bool isDisabled, bool animated);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // Set by the screen from its scroll position.
    void setFrameVisible(bool visible);
    reactive::CurrentValueSubject<bool>& isFrameVisible() { return isFrameVisible_; }
    reactive::CurrentValueSubject<bool>& isScreenVisible() { return isScreenVisible_; }
    reactive::CurrentValueSubject<bool>& isCoverVisible() { return isCoverVisible_; }

    const std::shared_ptr<URLImageView>& backgroundImageView() const { return backgroundImageView_; }
    const std::shared_ptr<ui::UIView>& disabledTintView() const { return disabledView_; }
    const std::shared_ptr<ui::UIView>& overlayView() const { return overlayView_; }
    const std::shared_ptr<GradientView>& gradientView() const { return gradientView_; }

private:
    void updateCoverVisible();

    Theme theme_;
    std::shared_ptr<URLImageView> backgroundImageView_;
    std::shared_ptr<ui::UIView> disabledView_;
    std::shared_ptr<ui::UIView> overlayView_;
    std::shared_ptr<GradientView> gradientView_;
    reactive::CurrentValueSubject<bool> isFrameVisible_{true};
    reactive::CurrentValueSubject<bool> isScreenVisible_{true};
    reactive::CurrentValueSubject<bool> isCoverVisible_{false};
    std::optional<foundation::URL> shownURL_;
    // The cover counts as visible only once the screen has appeared.
    bool appeared_ = false;
};

}  // namespace zova
