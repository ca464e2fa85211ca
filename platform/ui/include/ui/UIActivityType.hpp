#pragma once

#include <functional>
#include <string>

namespace ui {

// What the user did with shared items (a kind of activity), by its raw string.
struct UIActivityType {
    std::string rawValue;

    // The activities a desktop offers: copying to the pasteboard, saving into a folder, opening
    // a web link in the browser, a new mail in the mail program.
    static UIActivityType copyToPasteboard() { return {"ui.activity.CopyToPasteboard"}; }
    static UIActivityType saveToFiles() { return {"ui.activity.SaveToFiles"}; }
    static UIActivityType openInBrowser() { return {"ui.activity.OpenInBrowser"}; }
    static UIActivityType mail() { return {"ui.activity.Mail"}; }
    // Phone activities a caller may exclude; none of them is offered here.
    static UIActivityType airDrop() { return {"ui.activity.AirDrop"}; }
    static UIActivityType message() { return {"ui.activity.Message"}; }

    friend bool operator==(const UIActivityType&, const UIActivityType&) = default;
};

}  // namespace ui

template <>
struct std::hash<ui::UIActivityType> {
    std::size_t operator()(const ui::UIActivityType& type) const noexcept {
        return std::hash<std::string>{}(type.rawValue);
    }
};
