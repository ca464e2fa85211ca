#pragma once

#include <memory>

#include "ui/UIControl.hpp"
#include "ui/UIImageView.hpp"
#include "ui/UILabel.hpp"
#include "ui/UITabBarAppearance.hpp"
#include "ui/UITabBarItem.hpp"

namespace ui {

// One tab's button: the icon over the title, in the selected or normal colours, with the badge.
class TabBarButton final : public UIControl {
public:
    struct Look {
        UIColor selectedColor;
        UIColor normalColor;
        UITabBarItemAppearance appearance;
    };

    TabBarButton(std::shared_ptr<UITabBarItem> item, Look look);

    const std::shared_ptr<UITabBarItem>& item() const { return item_; }
    const std::shared_ptr<UILabel>& badgeLabel() const { return badge_; }
    void layoutSubviews() override;

protected:
    void stateDidChange() override { refresh(); }

private:
    std::shared_ptr<UITabBarItem> item_;
    Look look_;
    std::shared_ptr<UIImageView> icon_ = UIImageView::make();
    std::shared_ptr<UILabel> title_ = UILabel::make();
    std::shared_ptr<UILabel> badge_ = UILabel::make();

    void refresh();
};

}  // namespace ui
