#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Theme/Theme.hpp"
#include "ui/UICollectionReusableView.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// The title (and optional description) over a section of the set screen, inset like the rows
// under it: 24 points on a phone, 80 elsewhere. `large` heads the about section and the
// narrators; `medium`, a little closer to its rows, the session list.
class MeditationSetSectionHeader : public ui::UICollectionReusableView {
public:
    enum class Kind { large, medium };
    struct Insets {
        ui::CGFloat top, side, bottom;
    };

    static constexpr ui::CGFloat largeTitleSize = 24;
    static constexpr ui::CGFloat mediumTitleSize = 20;
    static constexpr ui::CGFloat descriptionSize = 15;
    static constexpr ui::CGFloat descriptionGap = 8;

    explicit MeditationSetSectionHeader(const ui::CGRect& frame = {});

    static Insets insets(Kind kind);
    void configure(Kind kind, const std::string& title, const std::optional<std::string>& description,
                   Theme theme);
    void prepareForReuse() override;

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    Kind kind() const { return kind_; }

    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override;

private:
    struct Frames {
        ui::CGRect title, description;
        ui::CGFloat height = 0;
    };
    Frames frames(ui::CGFloat width) const;
    void install();

    Kind kind_ = Kind::large;
    bool installed_ = false;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
};

}  // namespace zova
