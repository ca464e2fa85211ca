/*
 * Builds the timer's start and stop sheets as glass action sheets. Each body hands the sheet a
 * closure that builds its content and another for the tap outside. On the start sheet the wheel
 * writes its duration to the view model and the button asks that model to start, so the two
 * controls share nothing but the model. The stop button calls its model's callback directly.
 */
#include "Presentation/UserStories/6.Player/Views/Sheets/TimerSheetViews.hpp"

#include "Core/Constants/StringLocalization.hpp"
#include "Presentation/SharedElements/GlassSheet/GlassActionSheet.hpp"
#include "Presentation/UserStories/28.ActionSheet/Views/TimerWheelPickerView.hpp"
#include "declarative/Stacks.hpp"

namespace zova {

using namespace declarative;

namespace {

// The tap outside reads the model's closure when it happens (it may be set later).
std::function<void()> tapOutside(std::weak_ptr<TimerStartSheetViewModel> model) {
    return [model] {
        // `held` keeps the model alive for the length of the call, even if the action drops its
        // last other owner.
        if (auto held = model.lock(); held && held->onTapOutside()) held->onTapOutside()();
    };
}

std::function<void()> tapOutside(std::weak_ptr<TimerStopSheetViewModel> model) {
    return [model] {
        if (auto held = model.lock(); held && held->onTapOutside()) held->onTapOutside()();
    };
}

}  // namespace

View TimerStartSheetView::body() const {
    auto model = viewModel;
    // The content closure holds the model strongly because it reads the initial value; the
    // handlers inside it hold the model weakly, so they do not by themselves keep it alive.
    std::weak_ptr<TimerStartSheetViewModel> weak = model;
    auto content = [model, weak] {
        auto wheel = View(TimerWheelPickerView{{.initialDuration = model->mainModel.initialValue,
                                                .changeCompletion =
                                                    [weak](double seconds) {
                                                        // The model has no selected duration until the wheel
                                                        // reports one; until then the start button falls
                                                        // back to the same initial value the wheel was
                                                        // given, 60 seconds by default.
                                                        if (auto held = weak.lock())
                                                            held->setSelectedDuration(seconds);
                                                    }}})
                         .frame(FlexibleFrame{.maxWidth = infinity, .maxHeight = wheelMaxHeight})
                         .padding(EdgeSet::horizontal, wheelSidePadding);
        auto start = View(ActionSheetButton{localized("base_startTimer"),
                                            [weak] {
                                                if (auto held = weak.lock()) held->start();
                                            }})
                         .padding(EdgeSet::top, buttonVerticalPadding)
                         .padding(EdgeSet::horizontal, buttonSidePadding)
                         .padding(EdgeSet::bottom, buttonVerticalPadding);
        return VStack(HorizontalAlignment::leading, std::nullopt, {std::move(wheel), std::move(start)})
            .frame(FlexibleFrame{.maxWidth = infinity});
    };
    return View(GlassActionSheet{content, tapOutside(weak), false});
}

View TimerStopSheetView::body() const {
    std::weak_ptr<TimerStopSheetViewModel> weak = viewModel;
    // Nothing is read from the model while this content is built, so a weak reference is enough.
    auto content = [weak] {
        auto disable = View(ActionSheetButton{localized("base_disable"),
                                              [weak] {
                                                  auto held = weak.lock();
                                                  if (held && held->mainModel.stopSelected)
                                                      held->mainModel.stopSelected();
                                              }})
                           .padding(EdgeSet::top, buttonTopPadding)
                           .padding(EdgeSet::horizontal, buttonSidePadding)
                           .padding(EdgeSet::bottom, buttonBottomPadding);
        return VStack(HorizontalAlignment::leading, std::nullopt, {std::move(disable)})
            .frame(FlexibleFrame{.maxWidth = infinity});
    };
    return View(GlassActionSheet{content, tapOutside(weak), false});
}

}  // namespace zova
