#pragma once

#include <memory>
#include <string>

#include "Presentation/AppShell/Base/Prompts/ZovaStyledAlertController.hpp"

namespace zova {

// The one type of every alert and action sheet the app shows.
class ZovaAlertController : public ZovaStyledAlertController {
public:
    using ZovaStyledAlertController::ZovaStyledAlertController;
    static std::shared_ptr<ZovaAlertController> make(std::string title, std::string message,
                                                     ui::UIAlertControllerStyle style) {
        return std::make_shared<ZovaAlertController>(std::move(title), std::move(message), style);
    }
};

}  // namespace zova
