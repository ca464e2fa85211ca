#pragma once

#include <string>

#include "ui/CGSize.hpp"
#include "ui/UIEdgeInsets.hpp"
#include "ui/UIUserInterfaceIdiom.hpp"

namespace ui {

// What a device is: its size in points, pixel scale, the insets its status bar and home
// indicator keep clear, its kind and system version.
struct UIScreenConfiguration {
    CGSize size{390, 844};
    CGFloat scale = 3;
    UIEdgeInsets safeAreaInsets{47, 0, 34, 0};
    UIUserInterfaceIdiom idiom = UIUserInterfaceIdiom::phone;
    std::string systemName = "iOS";
    std::string systemVersion = "26.1";
    int maximumFramesPerSecond = 60;
    friend bool operator==(const UIScreenConfiguration&, const UIScreenConfiguration&) = default;
};

}  // namespace ui
