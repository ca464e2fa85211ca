#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/TextAttributes.hpp"
#include "ui/UIColor.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UILayoutGuide.hpp"
#include "ui/UIView.hpp"

namespace zova {

// The list row for navigation and read-only values: a small icon, a title with an optional
// subtitle under it, an optional one-line value on the right and a forward chevron. The title
// style changes fonts, colours and the room above and below the text.
class TableTitleSubtitleView : public ui::UIView, public HighlightableView {
public:
    enum class TitleStyle { accent, normal, supplementary };
    enum class SubtitleStyle { normal, supplementary };
    struct ConfigurationModel {
        std::string title{};
        std::optional<std::string> subtitle{};
        // The value shown on the right.
        std::optional<std::string> description{};
        std::optional<ui::UIImage> image{};
        // None: the rows' accent tint.
        std::optional<ui::UIColor> imageTint{};
        bool separatorOn = false;
        bool accessoryHidden = false;
        TitleStyle titleStyle = TitleStyle::normal;
        SubtitleStyle subtitleStyle = SubtitleStyle::normal;

        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };
    static constexpr ui::CGFloat imageSide = 16;
    static constexpr ui::CGFloat imageGap = 16;
    static constexpr ui::CGFloat descriptionGap = 12;
    static constexpr ui::CGFloat chevronSide = 10;
    static constexpr ui::CGFloat chevronInset = 14;
    static constexpr ui::CGFloat subtitleGap = 2;

    struct Private {};
    explicit TableTitleSubtitleView(Private);
    static std::shared_ptr<TableTitleSubtitleView> make();

    void configure(const ConfigurationModel& model);
    void setHighlighted(bool highlighted) override;

    const std::shared_ptr<ui::UILayoutGuide>& textLayoutGuide() const { return textLayoutGuide_; }
    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<ui::UIImageView>& forwardImageView() const { return forwardImageView_; }
    const std::shared_ptr<ui::UIView>& separatorView() const { return separatorView_; }
    bool isHighlighted() const { return isHighlighted_; }
    const ui::TextAttributes& descriptionAttributes() const { return descriptionAttributes_; }

private:
    ui::TextAttributes descriptionAttributes_;
    std::shared_ptr<ui::UILayoutGuide> textLayoutGuide_;
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<ui::UIImageView> forwardImageView_;
    std::shared_ptr<ui::UIView> separatorView_;
    std::shared_ptr<ui::NSLayoutConstraint> subtitleTop_;
    std::shared_ptr<ui::NSLayoutConstraint> guideTop_;
    std::shared_ptr<ui::NSLayoutConstraint> guideBottom_;
    std::shared_ptr<ui::NSLayoutConstraint> guideTrailing_;
    std::shared_ptr<ui::NSLayoutConstraint> descriptionWidth_;
    std::shared_ptr<ui::NSLayoutConstraint> minimumHeight_;
    bool isHighlighted_ = false;

    void build();
    void applyStyles(const ConfigurationModel& model);
    void placeDescription(const std::optional<std::string>& description);
};

}  // namespace zova

template <>
struct std::hash<zova::TableTitleSubtitleView::ConfigurationModel> {
    std::size_t operator()(const zova::TableTitleSubtitleView::ConfigurationModel& model) const noexcept {
        std::size_t seed = std::hash<std::string>{}(model.title);
        const auto mix = [&seed](std::size_t value) {
            seed ^= value + 0x9e3779b9 + (seed << 6) + (seed >> 2);
        };
        mix(std::hash<std::string>{}(model.subtitle.value_or("")));
        mix(std::hash<std::string>{}(model.description.value_or("")));
        mix(model.image.has_value());
        mix(model.imageTint.has_value());
        mix(model.separatorOn);
        mix(model.accessoryHidden);
        mix(static_cast<std::size_t>(model.titleStyle));
        mix(static_cast<std::size_t>(model.subtitleStyle));
        return seed;
    }
};
