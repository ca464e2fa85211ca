#pragma once

#include <string_view>

namespace ui {

// The reader's preferred text size, smallest to largest; the accessibility sizes come last.
enum class UIContentSizeCategory {
    unspecified,
    extraSmall,
    small,
    medium,
    large,  // the default
    extraLarge,
    extraExtraLarge,
    extraExtraExtraLarge,
    accessibilityMedium,
    accessibilityLarge,
    accessibilityExtraLarge,
    accessibilityExtraExtraLarge,
    accessibilityExtraExtraExtraLarge,
};

constexpr bool isAccessibilityCategory(UIContentSizeCategory category) {
    return category >= UIContentSizeCategory::accessibilityMedium;
}

// The platform's identifiers ("UICTContentSizeCategoryL" …), as stored and logged.
std::string_view rawValue(UIContentSizeCategory category);

}  // namespace ui
