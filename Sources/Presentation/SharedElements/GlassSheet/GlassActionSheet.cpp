/*
 * Draws a column of translucent pill buttons from an observed model and wraps it in a full-width
 * dark container. GlassActionSheetView reads the model, turns each action into an
 * ActionSheetButton and hands the finished column to GlassActionSheet as its content closure.
 * Completions run straight from a pill's tap, while the tap outside is only passed along in the
 * container for the presenting code.
 */
#include "Presentation/SharedElements/GlassSheet/GlassActionSheet.hpp"

#include "Core/Theme/TextFonts.hpp"
#include "declarative/Button.hpp"
#include "declarative/Color.hpp"
#include "declarative/Font.hpp"
#include "declarative/ForEach.hpp"
#include "declarative/Shape.hpp"
#include "declarative/Stacks.hpp"
#include "declarative/Text.hpp"

namespace zova {

using namespace declarative;

namespace {

constexpr CGFloat pillHeight = 50, pillCornerRadius = 24, pillFontSize = 15, pillOpacity = 0.15;
constexpr CGFloat columnSpacing = 10, columnPadding = 12, pillSidePadding = 16;

}  // namespace

View GlassActionSheet::body() const {
    return (content ? content() : View())
        .frame(FlexibleFrame{.maxWidth = infinity})
        .preferredColorScheme(ColorScheme::dark)
        .padding(EdgeSet::horizontal, 0)
        .padding(EdgeSet::vertical, 0);
}

View ActionSheetButton::body() const {
    auto label =
        VStack({Text(title).font(TextFonts::bold(pillFontSize)).foregroundColor(Color::primary())})
            .frame(FlexibleFrame{.maxWidth = infinity, .minHeight = pillHeight, .maxHeight = pillHeight})
            .background(Color::white().opacity(pillOpacity))
            .clipShape(RoundedRectangle(pillCornerRadius, RoundedCornerStyle::continuous));
    // The closure holds its own copy of the action, so it does not depend on this value after body
    // returns; an empty action makes the tap do nothing.
    auto run = action;
    return Button(
        [run] {
            if (run) run();
        },
        std::move(label));
}

View GlassActionSheetView::body() const {
    // With no view model the list is simply empty.
    auto model = viewModel ? viewModel->mainModel.get() : GlassActionSheetModel{};
    auto column = VStack(HorizontalAlignment::leading, columnSpacing,
                         {ForEach(
                             model.actionModels,
                             [](const ActionButtonConfigurationModel& action) { return action.title; },
                             [](const ActionButtonConfigurationModel& action) {
                                 return View(ActionSheetButton{action.title, action.completion})
                                     .padding(EdgeSet::horizontal, pillSidePadding);
                             })})
                      .frame(FlexibleFrame{.maxWidth = infinity})
                      .padding(EdgeSet::top, columnPadding)
                      .padding(EdgeSet::bottom, columnPadding);
    // The closure keeps the view model alive and reads the model at tap time, so a handler
    // replaced after this body ran is the one called.
    auto holder = viewModel;
    return View(GlassActionSheet{[column] { return column; },
                                 [holder] {
                                     if (holder && holder->mainModel.get().onTapOutside)
                                         holder->mainModel.get().onTapOutside();
                                 },
                                 false});
}

}  // namespace zova
