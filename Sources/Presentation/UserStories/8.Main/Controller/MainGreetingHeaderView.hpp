#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/8.Main/Presenter/GreetingModel.hpp"
#include "ui/UIButton.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The greeting over the main screen's gradient: two lines (the greeting with a comma, then
// the user's first name or the invitation to sign in), the gift button beside them, and a
// clear strip at the bottom where the page content meets it.
class MainGreetingHeaderView : public ui::UIView {
public:
    static constexpr ui::CGFloat phoneContentOffset = 20;
    static constexpr ui::CGFloat padContentOffset = 48;
    static constexpr ui::CGFloat phoneSideInset = 24;
    static constexpr ui::CGFloat padSideInset = 36;
    static constexpr ui::CGFloat titleSize = 25;
    static constexpr ui::CGFloat smallPhoneTitleSize = 22;
    static constexpr ui::CGFloat giftSide = 44;
    static constexpr ui::CGFloat bottomStrip = 30;
    static constexpr ui::CGFloat bottomRoom = 58;

    static std::shared_ptr<MainGreetingHeaderView> make();
    MainGreetingHeaderView();

    void configure(const GreetingModel& model);

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UIButton>& giftButton() const { return giftButton_; }
    bool isActionNeeded() const { return isActionNeeded_; }
    // The title tap: asks for the sign-in only while the invitation shows.
    void titleTapped();

    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;

private:
    void setUp();
    ui::UIFont titleFont(ui::UIFontWeight weight) const;

    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIButton> giftButton_ = ui::UIButton::make();
    std::shared_ptr<ui::UIView> fakeTopCollectionView_ = ui::UIView::make();
    std::function<void()> onTextTap_;
    std::function<void()> onGiftTap_;
    bool isActionNeeded_ = false;
};

}  // namespace zova
