/*
 * Maps each text size category to its platform string name with a plain switch, falling back to
 * the unspecified name.
 */
#include "ui/UIContentSizeCategory.hpp"

namespace ui {

// The returned view points at a string literal, so it stays valid for the whole run of the program
// and callers may keep it without copying.
std::string_view rawValue(UIContentSizeCategory category) {
    switch (category) {
        case UIContentSizeCategory::unspecified:
            return "_UICTContentSizeCategoryUnspecified";
        case UIContentSizeCategory::extraSmall:
            return "UICTContentSizeCategoryXS";
        case UIContentSizeCategory::small:
            return "UICTContentSizeCategoryS";
        case UIContentSizeCategory::medium:
            return "UICTContentSizeCategoryM";
        case UIContentSizeCategory::large:
            return "UICTContentSizeCategoryL";
        case UIContentSizeCategory::extraLarge:
            return "UICTContentSizeCategoryXL";
        case UIContentSizeCategory::extraExtraLarge:
            return "UICTContentSizeCategoryXXL";
        case UIContentSizeCategory::extraExtraExtraLarge:
            return "UICTContentSizeCategoryXXXL";
        case UIContentSizeCategory::accessibilityMedium:
            return "UICTContentSizeCategoryAccessibilityM";
        case UIContentSizeCategory::accessibilityLarge:
            return "UICTContentSizeCategoryAccessibilityL";
        case UIContentSizeCategory::accessibilityExtraLarge:
            return "UICTContentSizeCategoryAccessibilityXL";
        case UIContentSizeCategory::accessibilityExtraExtraLarge:
            return "UICTContentSizeCategoryAccessibilityXXL";
        case UIContentSizeCategory::accessibilityExtraExtraExtraLarge:
            return "UICTContentSizeCategoryAccessibilityXXXL";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default case, so compilers can warn when a new category is added without a
    // name.
    return "_UICTContentSizeCategoryUnspecified";
}

}  // namespace ui
