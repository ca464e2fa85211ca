#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Presentation/SharedElements/GlassSheet/ActionButtonConfigurationModel.hpp"
#include "declarative/View.hpp"
#include "reactive/ObservationRegistrar.hpp"
#include "reactive/ObservationTracked.hpp"

namespace zova {

// What a glass action sheet lists: one pill per action (only titles and completions are
// used; titles must differ, each is its pill's identity). The title belongs to the presenting
// sheet's navigation bar; the tap outside to whoever presents it.
struct GlassActionSheetModel {
    std::string title{};
    std::vector<ActionButtonConfigurationModel> actionModels{};
    std::function<void()> onTapOutside{};
};

// The observed holder of the model: replacing `mainModel` redraws the sheet.
class GlassActionSheetViewModel {
public:
    explicit GlassActionSheetViewModel(GlassActionSheetModel model)
        : mainModel{registrar_, "mainModel", std::move(model)} {}
    static std::shared_ptr<GlassActionSheetViewModel> make(GlassActionSheetModel model) {
        return std::make_shared<GlassActionSheetViewModel>(std::move(model));
    }

private:
    reactive::ObservationRegistrar registrar_;

public:
    reactive::ObservationTracked<GlassActionSheetModel> mainModel;
};

// The container of declarative sheets on the system's glass sheet: its content across the
// full width, always in the dark scheme. `onTapOutside` and `isCustomVariant` are for the
// presenting code; the container itself uses neither.
struct GlassActionSheet {
    std::function<declarative::View()> content;
    std::function<void()> onTapOutside;
    bool isCustomVariant = false;

    declarative::View body() const;
};

// One translucent pill: a bold 15-point title, 50 points tall, across the width.
struct ActionSheetButton {
    std::string title;
    std::function<void()> action;

    declarative::View body() const;
};

// The ready-made action list: a column of pills, 10 apart, 12 points from the top and bottom.
// A pill runs its action's completion and nothing else (the sheet does not close itself).
struct GlassActionSheetView {
    std::shared_ptr<GlassActionSheetViewModel> viewModel;

    declarative::View body() const;
};

}  // namespace zova
