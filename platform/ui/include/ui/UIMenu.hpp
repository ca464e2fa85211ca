#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/UIAction.hpp"
#include "ui/UIImage.hpp"

namespace ui {

// A titled list of actions a control shows when asked (a bar button with a menu and no primary
// action shows it on a tap, as a sheet of its actions).
struct UIMenu {
    std::string title;
    std::optional<UIImage> image;
    std::vector<std::shared_ptr<UIAction>> children;

    static std::shared_ptr<UIMenu> make(std::string title, std::vector<std::shared_ptr<UIAction>> children) {
        auto menu = std::make_shared<UIMenu>();
        menu->title = std::move(title);
        menu->children = std::move(children);
        return menu;
    }
};

}  // namespace ui
