/*
 * Sorts phones into size classes by exact screen dimensions and converts those classes to and from
 * text. One table serves both conversions, so they cannot disagree.
 */
#include "Presentation/AppShell/Base/Controllers/Screen.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/UIScreen.hpp"

namespace zova {
namespace {

// A new enum case needs a row here and a larger array size; without a row `rawValue` would report
// it as "unknown".
constexpr std::array<std::pair<Screen::iPhone, std::string_view>, 7> names{{
    {Screen::iPhone::unknown, "unknown"},
    {Screen::iPhone::iPhone5, "iPhone5"},
    {Screen::iPhone::iPhone8, "iPhone8"},
    {Screen::iPhone::iPhonePlus, "iPhonePlus"},
    {Screen::iPhone::iPhonePro, "iPhonePro"},
    {Screen::iPhone::iPhone12, "iPhone12"},
    {Screen::iPhone::iPhoneProMax, "iPhoneProMax"},
}};

}  // namespace

std::string_view Screen::rawValue(iPhone value) {
    for (const auto& [kind, name] : names)
        if (kind == value) return name;
    return "unknown";
}

std::optional<Screen::iPhone> Screen::fromRawValue(std::string_view raw) {
    for (const auto& [kind, name] : names)
        if (name == raw) return kind;
    return std::nullopt;
}

Screen::iPhone Screen::classify(ui::CGSize size) {
    // Both sides must match exactly: 375 by 667 is `iPhone8`, but the same screen turned to 667 by
    // 375 is `unknown`.
    const auto is = [&](double w, double h) { return size.width == w && size.height == h; };
    if (is(320, 568)) return iPhone::iPhone5;
    if (is(375, 667)) return iPhone::iPhone8;
    if (is(414, 736)) return iPhone::iPhonePlus;
    if (is(375, 812)) return iPhone::iPhonePro;
    if (is(414, 896) || is(428, 926)) return iPhone::iPhoneProMax;
    if (is(390, 844)) return iPhone::iPhone12;
    return iPhone::unknown;
}

Screen::iPhone Screen::current() { return classify(ui::UIScreen::main()->bounds().size); }

bool Screen::isCurrent(std::span<const iPhone> classes) {
    const iPhone now = current();
    // Classes are compared by their text, which is unique per row. An empty list gives false.
    return std::any_of(classes.begin(), classes.end(),
                       [&](iPhone c) { return rawValue(c) == rawValue(now); });
}

}  // namespace zova
