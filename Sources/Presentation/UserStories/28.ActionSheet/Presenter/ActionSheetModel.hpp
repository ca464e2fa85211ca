#pragma once

#include <vector>

#include "Presentation/SharedElements/GlassSheet/ActionButtonConfigurationModel.hpp"
#include "Presentation/SharedElements/GlassSheet/ActionHeaderConfigurationModel.hpp"

namespace zova {

// What a screen hands to the action sheet: its header and its actions in display order (at
// most one each of the cancel, destructive and preferred styles).
struct ActionSheetModel {
    ActionHeaderConfigurationModel header;
    std::vector<ActionButtonConfigurationModel> actions;
};

}  // namespace zova
