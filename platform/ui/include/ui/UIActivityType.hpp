#pragma once

#include <functional>
#include <string>

namespace ui {

// What the user did with shared items (a kind of activity), by its raw string.
struct UIActivityType {
    std::string rawValue;

    // The activities a desktop offers: copying to the pasteboard, saving into the download
    // folder, opening a web link in the browser.
    static UIActivityType copyToPasteboard() { return {"ui.activity.CopyToPasteboard"}; }
    static UIActivityType saveToFiles() { return {"ui.activity.SaveToFiles"}; }
    static UIActivityType openInBrowser() { return {"ui.activity.OpenInBrowser"}; }
    // Phone activities a caller may exclude; none of them is offered here.
    static UIActivityType airDrop() { return {"ui.activity.AirDrop"}; }
    static UIActivityType message() { return {"ui.activity.Message"}; }
    static UIActivityType mail() { return {"ui.activity.Mail"}; }

    friend bool operator==(const UIActivityType&, const UIActivityType&) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::UIActivityType> {
    std::size_t operator()(const ui::UIActivityType& type) const noexcept {
        return std::hash<std::string>{}(type.rawValue);
    }
};
