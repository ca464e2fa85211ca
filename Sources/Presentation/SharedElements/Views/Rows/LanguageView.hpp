#pragma once

#include <memory>
#include <string>

#include "ui/TextAttributes.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One row of the language choice: the language's name, a line under it, and a round-cornered
// mark on the right that fills and shows a check when the row is the chosen language.
class LanguageView : public ui::UIView {
public:
    struct ConfigurationModel {
        std::string title{};
        std::string subtitle{};
        bool isSelected = false;
        // The language's identifier.
        std::string identifier{};
        friend bool operator==(const ConfigurationModel&, const ConfigurationModel&) = default;
    };
    static constexpr ui::CGFloat markSide = 24;
    static constexpr ui::CGFloat markCornerRadius = 12;
    static constexpr ui::CGFloat checkInset = 5;
    static constexpr ui::CGFloat sideInset = 16;
    static constexpr ui::CGFloat verticalInset = 12;
    static constexpr ui::CGFloat textGap = 2;

    static const ui::TextAttributes& titleAttributes();
    static const ui::TextAttributes& subtitleAttributes();

    struct Private {};
    explicit LanguageView(Private);
    static std::shared_ptr<LanguageView> make();

    void configure(const ConfigurationModel& model);
    void setSelected(bool selected);
    bool isSelected() const { return isSelected_; }
    void traitCollectionDidChange(const ui::UITraitCollection& previous) override;

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UIView>& selectionContainerView() const { return selectionContainerView_; }
    const std::shared_ptr<ui::UIImageView>& selectionImageView() const { return selectionImageView_; }

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UIView> selectionContainerView_;
    std::shared_ptr<ui::UIImageView> selectionImageView_;
    bool isSelected_ = false;

    void build();
};

}  // namespace zova
