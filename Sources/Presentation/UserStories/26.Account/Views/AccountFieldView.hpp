#pragma once

#include <functional>
#include <memory>

#include "Presentation/UserStories/26.Account/Presenter/AccountRow.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One row of the account screen: the field's label, the value under it (wrapping, never under
// the button), an optional verify badge, and the change or add button at the trailing edge.
class AccountFieldView : public ui::UIView {
public:
    static constexpr ui::CGFloat labelGap = 8;
    static constexpr ui::CGFloat buttonGap = 16;
    static constexpr ui::CGFloat badgeHeight = 24;
    static constexpr ui::CGFloat badgeIconHeight = 16;
    static constexpr ui::CGFloat fontSize = 15;
    static constexpr ui::CGFloat badgeFontSize = 13;

    static std::shared_ptr<AccountFieldView> make();

    void configure(const AccountRow& row, ui::CGFloat sideInset);
    void prepareForReuse();
    // The height the row needs at `width` (side insets included).
    ui::CGFloat heightFor(ui::CGFloat width) const;
    void layoutSubviews() override;

    std::function<void()> onButtonTap;
    std::function<void()> onVerifyTap;

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UIButton>& actionButton() const { return actionButton_; }
    const std::shared_ptr<ui::UIButton>& verifyButton() const { return verifyButton_; }

private:
    void build();
    ui::CGFloat buttonWidth() const;

    ui::CGFloat sideInset_ = 24;
    std::shared_ptr<ui::UILabel> subtitleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIButton> actionButton_;
    std::shared_ptr<ui::UIButton> verifyButton_;
};

}  // namespace zova
