#pragma once

#include <memory>

#include "ui/UIView.hpp"

namespace zova {

// The small mark on a mood tag's emoji corner that says the habit was kept: a filled dot,
// shown only while `update(true)`.
class HabitIndicatorView : public ui::UIView {
public:
    static constexpr ui::CGFloat side = 14;

    HabitIndicatorView();
    static std::shared_ptr<HabitIndicatorView> make() { return std::make_shared<HabitIndicatorView>(); }

    void update(bool isActive);
    void layoutSubviews() override;
};

}  // namespace zova
