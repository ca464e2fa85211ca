#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zova {

// What an action sheet shows, as data: a title, an optional slider between two icons, rows
// that can be marked selected, and a closing button. Texts are already localised; images are
// asset names.
struct SoundsSheetModel {
    struct Slider {
        double value = 0;
        bool isEnabled = true;
        std::string minimumImage;
        std::string maximumImage;
        std::function<void(float)> valueChanged;
        // The end of a drag, with the value it ended at.
        std::function<void(float)> valueFinished;
    };
    struct Row {
        std::string title;
        std::optional<std::string> image;
        bool isSelected = false;
        std::function<void()> action;
    };
    struct CloseButton {
        std::string title;
        std::function<void()> action;
    };

    // The image a selected row shows.
    static constexpr const char* kSelectedImage = "icon_checkmark";

    std::string title;
    std::optional<Slider> slider;
    std::vector<Row> rows;
    std::optional<CloseButton> closeButton;
};

}  // namespace zova
