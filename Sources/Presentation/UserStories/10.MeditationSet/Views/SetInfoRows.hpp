/*
 * Declares two content cards, a statistics tile and a user review, each with a value model that
 * can be compared and the measures of its layout. Both follow the same path: make() creates a
 * built view, configure() fills it, and prepareForReuse() empties it before the next model.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/Theme/Theme.hpp"
#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One statistics tile of a set: an icon, a large value and a caption. Several stand side by side.
class SetStatsInfoView : public ui::UIView {
public:
    struct ConfigurationModel {
        ui::UIImage image;
        std::string title;
        std::string subtitle;
        // Every field takes part, so a different image alone makes two tiles unequal.
        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };

    static constexpr ui::CGFloat cornerRadius = 14;
    static constexpr ui::CGFloat textInset = 4;
    static constexpr ui::CGFloat iconWidth = 46;
    static constexpr ui::CGFloat iconHeight = 27;
    // Distance from the icon's bottom to the top of the value label; captionGap is the matching
    // distance below the value.
    static constexpr ui::CGFloat iconGap = 12;
    static constexpr ui::CGFloat captionGap = 8;
    static constexpr ui::CGFloat bottomInset = 16;
    // Replaces bottomInset on a small phone, leaving the caption 12 points more to wrap in.
    static constexpr ui::CGFloat smallScreenBottomInset = 4;

    // Marks make() as the way to create a tile: the constructor alone adds no subviews and no
    // constraints.
    struct Private {};
    explicit SetStatsInfoView(Private);
    static std::shared_ptr<SetStatsInfoView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }

private:
    void build();

    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
};

// One user review of a set: an avatar on a round background, the name, a second line and the
// review, with a green tab on the left edge.
class SetReviewView : public ui::UIView {
public:
    struct ConfigurationModel {
        ui::UIImage image;
        std::string title;
        std::string subtitle;
        std::string description;
        Theme theme = Theme::dark;
        // The theme is compared too, so the same review in another theme counts as a different
        // model.
        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };

    static constexpr ui::CGFloat cornerRadius = 14;
    static constexpr ui::CGFloat indicatorSide = 30;
    static constexpr ui::CGFloat indicatorCornerRadius = 4;
    // Only the tab's right four points lie inside the card.
    static constexpr ui::CGFloat indicatorOutside = 26;
    static constexpr ui::CGFloat avatarSide = 30;
    // Applied on all four sides, which leaves the image 30 - 2 * 6 = 18 points each way.
    static constexpr ui::CGFloat avatarInset = 6;
    static constexpr ui::CGFloat margin = 16;
    static constexpr ui::CGFloat smallScreenMargin = 8;

    // As with the tile, subviews and constraints exist only after make() has run build().
    struct Private {};
    explicit SetReviewView(Private);
    static std::shared_ptr<SetReviewView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void layoutSubviews() override;

    Theme theme() const { return theme_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }

private:
    void build(ui::CGFloat margin);
    void applyColors();

    // Theme of the last model; dark before the first one and again after prepareForReuse().
    Theme theme_ = Theme::dark;
    std::shared_ptr<ui::UIView> indicatorView_;
    // Draws the round avatar background and holds imageView_, which is inset within it.
    std::shared_ptr<ui::UIView> imageViewContainer_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
};

}  // namespace zova
