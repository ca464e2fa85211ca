#pragma once

#include <memory>

namespace ui {
class UIViewController;
}

namespace zova {

// The rating sheet's router: the sheet opens nothing further, it only knows its screen.
class RateRouter {
public:
    std::weak_ptr<ui::UIViewController> transitionHandler;
};

}  // namespace zova
