#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/ContainerCells/HostedViewInterfaces.hpp"
#include "Presentation/SharedElements/GlassSheet/ActionButtonConfigurationModel.hpp"
#include "ui/NSLayoutConstraint.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// One 57-point action row or button: optional leading icon, title, optional trailing
// accessory (shown only while a selectable row is selected), coloured by its style, darker
// while pressed. Used for the sheet's buttons and, in container cells, its rows.
class ActionButton : public ui::UIView, public HighlightableView, public SelectableView {
public:
    using ConfigurationModel = ActionButtonConfigurationModel;
    static constexpr ui::CGFloat height = 57;
    static constexpr ui::CGFloat inset = 24;
    static constexpr ui::CGFloat iconSide = 24;
    static constexpr ui::CGFloat accessorySide = 16;

    // Views are added once the button is shared: create it with `make`.
    static std::shared_ptr<ActionButton> make(const ui::CGRect& frame = {});
    explicit ActionButton(const ui::CGRect& frame = {});

    const std::shared_ptr<ui::UIImageView>& imageView() const { return imageView_; }
    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UIImageView>& accessoryView() const { return accessoryView_; }
    bool isHighlighted() const { return isHighlighted_; }
    bool isSelected() const { return isSelected_; }
    const std::optional<ConfigurationModel>& model() const { return model_; }

    void configure(const ConfigurationModel& model);
    void setHighlighted(bool highlighted) override;
    void setSelected(bool selected) override;
    void prepareForReuse();

private:
    std::shared_ptr<ui::UIImageView> imageView_ = ui::UIImageView::make();
    std::shared_ptr<ui::UILabel> titleLabel_ = ui::UILabel::make();
    std::shared_ptr<ui::UIImageView> accessoryView_ = ui::UIImageView::make();
    bool isHighlighted_ = false;
    bool isSelected_ = false;
    std::optional<ConfigurationModel> model_;
    std::shared_ptr<ui::NSLayoutConstraint> imageLeading_, imageWidth_, imageHeight_;
    std::shared_ptr<ui::NSLayoutConstraint> accessoryTrailing_, accessoryWidth_, accessoryHeight_;

    void setupViews();
    void setupConstraints();
    void applyStyle(ActionStyle style);
};

}  // namespace zova
