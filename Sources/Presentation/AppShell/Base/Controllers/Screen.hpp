#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/CGSize.hpp"

namespace zova {

// The phone's class by the size of its main screen in points, so screens can shrink fonts,
// images and spacings on small phones.
struct Screen {
    enum class iPhone { unknown, iPhone5, iPhone8, iPhonePlus, iPhonePro, iPhone12, iPhoneProMax };

    // The raw value is the case's name; any other text gives none.
    static std::string_view rawValue(iPhone value);
    static std::optional<iPhone> fromRawValue(std::string_view raw);

    // The class of a screen of `size` points (portrait bounds; anything unlisted is unknown).
    static iPhone classify(ui::CGSize size);
    // The running device's class, read from the main screen on every call.
    static iPhone current();
    // Whether the current class is among `classes`.
    static bool isCurrent(std::span<const iPhone> classes);
};

}  // namespace zova
