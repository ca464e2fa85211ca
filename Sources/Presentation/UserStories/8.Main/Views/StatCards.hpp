#pragma once

#include <functional>
#include <optional>
#include <string>

#include "declarative/Binding.hpp"
#include "declarative/State.hpp"
#include "declarative/View.hpp"
#include "ui/UIColor.hpp"

namespace zova {

// A tappable row: its title and, when given, a subtitle under it; dimmed while `dimmed` holds.
struct RowWithChevron {
    std::string title;
    std::optional<std::string> subtitle;
    std::optional<ui::UIColor> subtitleColor;
    declarative::State<bool> dimmed{false};
    std::function<void()> action;
    declarative::View body() const;
};

// A row with a switch; its content sits 18 points below the row's top.
struct RowWithToggle {
    std::string title;
    std::optional<std::string> icon;
    declarative::Binding<bool> isOn;
    std::function<void(bool)> onChange;
    declarative::View body() const;
};

// Texts that trail a row: 24 points before them from system 26 on, 44 before that, and 5 above
// and below.
declarative::View trailingText(declarative::View text);

}  // namespace zova
