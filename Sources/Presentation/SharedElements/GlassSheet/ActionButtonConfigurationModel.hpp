#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Presentation/SharedElements/GlassSheet/ActionStyle.hpp"
#include "ui/UIImage.hpp"

namespace zova {

// One action of a sheet; its title is its identity in lists. A `normal` action with an
// accessory is a selectable option that keeps the sheet open.
struct ActionButtonConfigurationModel {
    std::optional<ui::UIImage> image;
    std::string title;
    // Shown only while the row is selected (a check mark, say).
    std::optional<ui::UIImage> accessory;
    bool selected = false;
    ActionStyle style = ActionStyle::normal;
    std::function<void()> completion;

    const std::string& id() const { return title; }
};

}  // namespace zova
