#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "ui/UIImage.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIStackView.hpp"
#include "ui/UISwitch.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A settings row with an optional leading icon, a title and an on/off switch on the right.
class TableTitleSwitchView : public ui::UIView, public HighlightableView, public AutoSizedView {
public:
    using OnButtonTap = std::function<void(ui::UISwitch&, bool)>;
    struct ConfigurationModel {
        std::string id{};
        std::string title{};
        std::optional<ui::UIImage> image{};
        // Whether the switch itself can be toggled.
        bool isEnabled = true;
        bool switchOn = false;
        bool separatorOn = false;
        // The whole row.
        bool enabled = true;
        bool highlightable = false;
        OnButtonTap onButtonTap{};

        // A list treats rows with the same id as one item and reloads it only when it is
        // enabled or disabled.
        friend bool operator==(const ConfigurationModel& a, const ConfigurationModel& b) {
            return a.id == b.id && a.enabled == b.enabled;
        }
    };
    static constexpr ui::CGFloat stackSpacing = 16;
    static constexpr ui::CGFloat stackVerticalInset = 4;
    static constexpr ui::CGFloat stackRightInset = 18;

    struct Private {};
    explicit TableTitleSwitchView(Private);
    static std::shared_ptr<TableTitleSwitchView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();
    void setHighlighted(bool highlighted) override;
    std::shared_ptr<ui::UICollectionViewLayoutAttributes> preferredLayoutAttributesFitting(
        const std::shared_ptr<ui::UICollectionViewLayoutAttributes>& attributes) override;

    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UISwitch>& actionSwitch() const { return actionSwitch_; }
    const std::shared_ptr<ui::UIView>& separatorView() const { return separatorView_; }
    bool isHighlighted() const { return isHighlighted_; }
    bool highlightable() const { return highlightable_; }

private:
    std::shared_ptr<ui::UIImageView> imageView_;
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UISwitch> actionSwitch_;
    std::shared_ptr<ui::UIView> separatorView_;
    std::shared_ptr<ui::UIStackView> stack_;
    OnButtonTap onButtonTap_;
    bool highlightable_ = false;
    bool isHighlighted_ = false;

    void build();
    void buttonAction(ui::UISwitch& sender);
};

}  // namespace zova

template <>
struct std::hash<zova::TableTitleSwitchView::ConfigurationModel> {
    std::size_t operator()(const zova::TableTitleSwitchView::ConfigurationModel& model) const noexcept {
        return std::hash<std::string>{}(model.id) ^ (model.enabled ? 0x9e3779b9u : 0u);
    }
};
