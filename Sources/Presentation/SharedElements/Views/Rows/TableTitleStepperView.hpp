#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/UILabel.hpp"
#include "ui/UIStepper.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A settings row with a title and a stepper for a small count (1 to 10). Each step shows the
// new count in the title, through the model's format when it has one.
class TableTitleStepperView : public ui::UIView {
public:
    using OnButtonTap = std::function<void(int)>;
    struct ConfigurationModel {
        std::string id{};
        std::string title{};
        int value = 1;
        // A format with one integer placeholder.
        std::optional<std::string> format{};
        bool separatorOn = false;
        bool enabled = true;
        OnButtonTap onButtonTap{};

        friend bool operator==(const ConfigurationModel& a, const ConfigurationModel& b) {
            return a.id == b.id && a.enabled == b.enabled;
        }
    };
    static constexpr double minimumValue = 1;
    static constexpr double maximumValue = 10;

    struct Private {};
    explicit TableTitleStepperView(Private);
    static std::shared_ptr<TableTitleStepperView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<ui::UIStepper>& stepper() const { return stepper_; }
    const std::shared_ptr<ui::UIView>& separatorView() const { return separatorView_; }

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<ui::UIStepper> stepper_;
    std::shared_ptr<ui::UIView> separatorView_;
    std::optional<std::string> title_;
    std::optional<std::string> format_;
    OnButtonTap onButtonTap_;

    void build();
    void stepperAction(ui::UIStepper& sender);
};

}  // namespace zova

template <>
struct std::hash<zova::TableTitleStepperView::ConfigurationModel> {
    std::size_t operator()(const zova::TableTitleStepperView::ConfigurationModel& model) const noexcept {
        return std::hash<std::string>{}(model.id) ^ (model.enabled ? 0x9e3779b9u : 0u);
    }
};
