#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "Presentation/UserStories/10.MeditationSet/Views/MeditationListCellModel.hpp"
#include "ui/UIButton.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A session row of a meditation set: a round badge with the session's number (ordered sets) or
// a play mark, the title and an optional subtitle, a heart for favourites, a lock for sessions
// that cannot be played, and a hairline under every row but the last.
class MeditationListView : public ui::UIView, public HighlightableView, public AutoSizedView {
public:
    using ConfigurationModel = MeditationListCellModel;

    static constexpr ui::CGFloat badgeSide = 28;
    static constexpr ui::CGFloat badgeCornerRadius = 14;
    static constexpr ui::CGFloat badgeAlpha = 0.9;
    static constexpr ui::CGFloat textGap = 30;
    static constexpr ui::CGFloat heartGap = 12;
    static constexpr ui::CGFloat verticalInset = 12;
    static constexpr ui::CGFloat verticalInsetWithoutSubtitle = 20;
    static constexpr ui::CGFloat subtitleGap = 4;
    static constexpr ui::CGFloat playIconSide = 12;
    static constexpr ui::CGFloat heartSide = 25;
    static constexpr ui::CGFloat heartButtonSide = 32;
    static constexpr ui::CGFloat lockWidth = 15;
    static constexpr ui::CGFloat lockHeight = 20;
    static constexpr ui::CGFloat titleFontSize = 17;
    static constexpr ui::CGFloat subtitleFontSize = 12;
    // The number and the play mark sit a quarter point off the badge's centre, to look centred.
    static constexpr ui::CGFloat opticalShift = 0.25;

    struct Private {};
    explicit MeditationListView(Private);
    static std::shared_ptr<MeditationListView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void setHighlighted(bool highlighted) override;
    // The heart's action: hands the row and its model to the model's handler.
    void heartTap();
    // The row's height at the proposed width, from its texts (a long list sizes every row).
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFitting(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override;
    ui::CGFloat fittingHeight(ui::CGFloat width) const;

    const std::optional<ConfigurationModel>& model() const { return model_; }
    bool isEnabled() const { return isEnabled_; }
    bool isHighlighted() const { return isHighlighted_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UILabel>& numberLabel() const { return numberLabel_; }
    const std::shared_ptr<ui::UIImageView>& playIconView() const { return unfixedImageView_; }
    const std::shared_ptr<ui::UIView>& badgeView() const { return numberContainerView_; }
    const std::shared_ptr<ui::UIImageView>& lockView() const { return disabledImageView_; }
    const std::shared_ptr<ui::UIButton>& favoriteButton() const { return favoriteButton_; }
    const std::shared_ptr<ui::UIImageView>& favoriteImageView() const { return favoriteImageView_; }
    const std::shared_ptr<ui::UIView>& separatorView() const { return separatorView_; }
    ui::CGFloat titleTopInset() const { return titleTop_; }
    ui::CGFloat subtitleGapConstant() const { return subtitleGap_; }
    void layoutSubviews() override;

private:
    void build();
    void applyThemeColors();
    void applyNumber(const ui::UIColor& color);
    void applyUnavailable(const ConfigurationModel& model);
    void applyAvailable(const ConfigurationModel& model);

    Theme theme_ = Theme::dark;
    bool isEnabled_ = true;
    bool isHighlighted_ = false;
    std::optional<ConfigurationModel> model_;
    MeditationListFavouriteTap onFavouriteTap_;

    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> numberLabel_;
    std::shared_ptr<ui::UIImageView> unfixedImageView_;
    std::shared_ptr<ui::UIView> numberContainerView_;
    std::shared_ptr<ui::UIImageView> disabledImageView_;
    std::shared_ptr<ui::UIButton> favoriteButton_;
    std::shared_ptr<ui::UIImageView> favoriteImageView_;
    std::shared_ptr<ui::UIView> separatorView_;
    // Laid out by hand: a long list has many rows, and their constraints would all join one solver.
    ui::CGFloat titleTop_ = verticalInset;
    ui::CGFloat subtitleGap_ = subtitleGap;
};

}  // namespace zova
