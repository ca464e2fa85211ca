#pragma once

#include <memory>

#include "Presentation/AppShell/Base/Controllers/ZovaStyledViewController.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// A small child screen with a large title and a subtitle under it, for the top of a screen;
// the screen that embeds it sets the two texts.
class HeaderViewController : public ZovaStyledViewController {
public:
    static constexpr ui::CGFloat titleFontSize = 25;
    static constexpr ui::CGFloat smallPhoneTitleFontSize = 20;
    static constexpr ui::CGFloat subtitleFontSize = 17;
    static constexpr ui::CGFloat subtitleMinimumScale = 0.5;
    static constexpr ui::CGFloat spacing = 16;
    static constexpr ui::CGFloat phoneInset = 24;
    static constexpr ui::CGFloat padInset = 80;

    static std::shared_ptr<HeaderViewController> make() { return std::make_shared<HeaderViewController>(); }

    const std::shared_ptr<ui::UILabel>& titleLabel();
    const std::shared_ptr<ui::UILabel>& subtitleLabel();

    void viewDidLoad() override;

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
};

}  // namespace zova
