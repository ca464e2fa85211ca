#pragma once

#include <memory>
#include <optional>

#include "Presentation/SharedElements/Tips/TipUIPopoverViewController.hpp"
#include "Presentation/SharedElements/Tips/Tips.hpp"
#include "Services/DebugLogsService/IDebugLogsService.hpp"
#include "declarative/View.hpp"

namespace zova {

// The edge of the tip's bubble that points at its view: `bottom` puts the bubble above the
// view, `top` below it (each where there is room, else on the other side).
enum class TipArrowEdge { top, bottom };

// `content` with a list-row tip: while `tip` holds one, the content is on screen and the tip
// store lets the tip show, it is shown in a popover pointing at the content, styled with
// `NoCloseButtonTipStyle` (each showing counts as one display of the tip). A tap
// anywhere closes it, and a tip closed so is not shown again on that row; taking the tip away
// closes it too. One tip is shown at a time: a row whose tip comes while another is up waits
// for its next update. Actions go to `handler` (without one they are traced to `debugLogs` as
// "popoverTip action " and the action's label).
declarative::View popoverTip(const declarative::View& content, std::optional<ListPopupTip> tip,
                             TipArrowEdge arrowEdge,
                             TipUIPopoverViewController::ActionHandler handler = nullptr,
                             std::shared_ptr<IDebugLogsService> debugLogs = {});

}  // namespace zova
