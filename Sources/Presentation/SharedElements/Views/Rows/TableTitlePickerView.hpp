#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.hpp"
#include "ui/UIDatePicker.hpp"
#include "ui/UILabel.hpp"
#include "ui/UIView.hpp"

namespace zova {

// A settings row with a title and a compact time picker in five-minute steps.
class TableTitlePickerView : public ui::UIView {
public:
    using OnButtonTap = std::function<void(foundation::Date)>;
    struct ConfigurationModel {
        std::string id{};
        std::string title{};
        // None: the next five-minute time from now.
        std::optional<foundation::Date> time{};
        bool separatorOn = false;
        bool enabled = true;
        OnButtonTap onButtonTap{};

        friend bool operator==(const ConfigurationModel& a, const ConfigurationModel& b) {
            return a.id == b.id && a.enabled == b.enabled;
        }
    };
    static constexpr int minuteInterval = 5;
    static constexpr ui::CGFloat pickerMaximumWidth = 128;
    static constexpr ui::CGFloat pickerHeight = 34;

    // The row's date picker: the platform's, with nothing added.
    class FixedDatePicker : public ui::UIDatePicker {
    public:
        using ui::UIDatePicker::UIDatePicker;
    };

    struct Private {};
    explicit TableTitlePickerView(Private);
    static std::shared_ptr<TableTitlePickerView> make();

    void configure(const ConfigurationModel& model);
    void prepareForReuse();

    const std::shared_ptr<ui::UILabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<FixedDatePicker>& timePicker() const { return timePicker_; }
    const std::shared_ptr<ui::UIView>& separatorView() const { return separatorView_; }

private:
    std::shared_ptr<ui::UILabel> titleLabel_;
    std::shared_ptr<FixedDatePicker> timePicker_;
    std::shared_ptr<ui::UIView> separatorView_;
    OnButtonTap onButtonTap_;

    void build();
    void timePickerAction(ui::UIDatePicker& sender);
};

}  // namespace zova

template <>
struct std::hash<zova::TableTitlePickerView::ConfigurationModel> {
    std::size_t operator()(const zova::TableTitlePickerView::ConfigurationModel& model) const noexcept {
        return std::hash<std::string>{}(model.id) ^ (model.enabled ? 0x9e3779b9u : 0u);
    }
};
