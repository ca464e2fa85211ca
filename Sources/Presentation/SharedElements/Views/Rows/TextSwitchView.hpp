#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ui/TextAttributes.hpp"
#include "ui/UILabel.hpp"
#include "ui/UISwitch.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A two-line row: a bold title, a regular subtitle under it and a switch on the right.
class TextSwitchView : public ui::UIView {
public:
    using OnButtonTap = std::function<void(bool)>;
    struct ConfigurationModel {
        std::string title{};
        std::string subtitle{};
        bool switchOn = false;
        OnButtonTap onButtonTap{};

        // The closure takes no part.
        friend bool operator==(const ConfigurationModel& a, const ConfigurationModel& b) {
            return a.title == b.title && a.subtitle == b.subtitle && a.switchOn == b.switchOn;
        }
    };
    static constexpr ui::CGFloat sideInset = 24;
    // The texts may reach this far past the switch's leading edge.
    static constexpr ui::CGFloat textOverlap = 4;

    static const ui::TextAttributes& titleAttributes();
    static const ui::TextAttributes& subtitleAttributes();

    struct Private {};
    explicit TextSwitchView(Private);
    static std::shared_ptr<TextSwitchView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UILabel>& subtitleLabel() const { return subtitleLabel_; }
    const std::shared_ptr<ui::UISwitch>& actionSwitch() const { return actionSwitch_; }

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UILabel> subtitleLabel_;
    std::shared_ptr<ui::UISwitch> actionSwitch_;
    OnButtonTap onButtonTap_;

    void build();
    void buttonAction(ui::UISwitch& sender);
};

}  // namespace zova

template <>
struct std::hash<zova::TextSwitchView::ConfigurationModel> {
    std::size_t operator()(const zova::TextSwitchView::ConfigurationModel& model) const noexcept {
        return std::hash<std::string>{}(model.title) ^ (std::hash<std::string>{}(model.subtitle) << 1) ^
               (model.switchOn ? 0x9e3779b9u : 0u);
    }
};
