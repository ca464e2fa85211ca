#pragma once

#include <memory>

#include "Presentation/UserStories/29.Language/Presenter/LanguageItems.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One language card: its own name, its name in the app's language under it, and a round mark
// at the trailing edge, filled and ticked for the app's language.
class LanguageView : public ui::UIView {
public:
    static constexpr ui::CGFloat cornerRadius = 16;
    static constexpr ui::CGFloat padding = 16;
    static constexpr ui::CGFloat leadingInset = 20;
    static constexpr ui::CGFloat markSide = 24;
    static constexpr ui::CGFloat tickSide = 12;
    static constexpr ui::CGFloat textGap = 4;
    static constexpr ui::CGFloat titleSize = 17;
    static constexpr ui::CGFloat subtitleSize = 13;

    static std::shared_ptr<LanguageView> make();
    void configure(const LanguageItem& item);
    ui::CGFloat heightFor(ui::CGFloat width) const;
    void layoutSubviews() override;

    bool isSelected() const { return selected_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return title_; }

private:
    void build();
    ui::CGFloat textWidth(ui::CGFloat width) const { return width - leadingInset - 2 * padding - markSide; }

    bool selected_ = false;
    std::shared_ptr<ui::UILabel> title_ = ui::UILabel::make();
    std::shared_ptr<ui::UILabel> subtitle_ = ui::UILabel::make();
    std::shared_ptr<ui::UIView> mark_ = ui::UIView::make();
    std::shared_ptr<ui::UIImageView> tick_ = ui::UIImageView::make();
};

}  // namespace zova
