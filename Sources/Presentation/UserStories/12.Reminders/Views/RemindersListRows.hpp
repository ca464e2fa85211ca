#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "declarative/Binding.hpp"
#include "declarative/View.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The rows of the reminders list, shown verbatim (the list localises their texts).
struct RowNormalText {
    std::string text;
    declarative::View body() const;
};

struct RowSubText {
    std::string text;
    declarative::View body() const;
};

struct ToggleRow {
    declarative::Binding<bool> isOn;
    std::string title;
    std::optional<std::string> subtitle;
    bool disabled = false;
    declarative::View body() const;
};

struct DatePickerRow {
    declarative::Binding<foundation::Date> date;
    std::string title;
    bool disabled = false;
    declarative::View body() const;
};

struct StepperRow {
    declarative::Binding<int> value;
    std::string title;
    int lowest = 1;
    int highest = 10;
    bool disabled = false;
    declarative::View body() const;
};

}  // namespace zova
