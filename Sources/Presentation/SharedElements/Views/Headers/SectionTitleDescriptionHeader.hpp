#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UIButton.hpp"
#include "ui/UICollectionReusableView.hpp"
#include "ui/UIGestureRecognizer.hpp"
#include "ui/UILabel.hpp"

namespace zova {

// A collection-view section header: the section's title, an optional description under it and,
// when the section can be opened in full, a "see all" button on the trailing side. A tap on the
// texts or on the button runs the section's action; while there is one, the text under a finger
// lights up.
class SectionTitleDescriptionHeader : public ui::UICollectionReusableView {
public:
    // `large`: the catalogue's section titles; `small`: headers of sections inside a screen.
    // `setSection`: the set screen's about and narrator sections, inset like their rows (24
    // points on a phone, 80 elsewhere) with room above; `setSessions`, its session list, a little
    // closer to its rows.
    enum class Kind { large, small, setSection, setSessions };
    static constexpr std::array allKinds{Kind::large, Kind::small, Kind::setSection, Kind::setSessions};

    struct Model {
        std::string title{};
        std::optional<std::string> description{};
        Kind kind = Kind::large;
        // Whether the section can be opened in full (shows the "see all" button).
        bool showsSeeAll = false;
        std::function<void()> action{};
        // One colour for both texts (a themed screen's list text); none: the palette's text and
        // muted colours.
        std::optional<ui::UIColor> textColor{};
    };

    struct Metrics {
        ui::CGFloat titleSize;
        ui::CGFloat descriptionSize;
        ui::CGFloat sideInset;
        ui::CGFloat descriptionGap;
        ui::CGFloat bottomInset;
        ui::CGFloat topInset = 0;
    };
    static Metrics metrics(Kind kind);
    static constexpr ui::CGFloat buttonGap = 8;
    static constexpr ui::CGFloat seeAllFontSize = 15;
    static constexpr ui::CGFloat highlightedSeeAllAlpha = 0.5;

    explicit SectionTitleDescriptionHeader(const ui::CGRect& frame = {});
    static std::shared_ptr<SectionTitleDescriptionHeader> make(const ui::CGRect& frame = {});

    // No model: the header shows nothing.
    void configure(std::optional<Model> model);
    const std::optional<Model>& model() const { return model_; }

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& descriptionLabel() const { return descriptionLabel_; }
    const std::shared_ptr<ui::UIButton>& seeAllButton() const { return seeAllButton_; }

    void labelAction();
    void touchesBegan(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesEnded(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void touchesCancelled(const ui::UITouchSet& touches, const ui::UIEvent& event) override;
    void layoutSubviews() override;
    ui::CGSize sizeThatFits(ui::CGSize size) const override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFittingAttributes(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override;
    void prepareForReuse() override;

private:
    std::optional<Model> model_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> descriptionLabel_;
    std::shared_ptr<ui::UIButton> seeAllButton_;
    bool installed_ = false;

    void install();
    struct Frames {
        ui::CGRect title, description, button;
        ui::CGFloat height = 0;
    };
    Frames frames(ui::CGFloat width) const;
    void restoreTextColors();
};

}  // namespace zova
