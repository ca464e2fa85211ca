#pragma once

#include <memory>

#include "Widget/AffirmationWidget.hpp"
#include "Widget/AppConfiguration.hpp"
#include "foundation/Bundle.hpp"

namespace zova::widget {

// The extension's composition root: its widgets with every dependency filled for this process
// (the app-group suite opened once, the widget's own standard suite, the device's region, the
// system's random device), reading its texts and pictures from `bundle`.
Widgets makeWidgets(std::shared_ptr<foundation::Bundle> bundle);

// The same parts, for a caller that builds its own widget (the benchmarks, the host's tests).
std::shared_ptr<AppConfiguration> makeAppConfiguration(std::shared_ptr<foundation::Bundle> bundle);
AffirmationWidget::Dependencies makeWidgetDependencies(std::shared_ptr<AppConfiguration> configuration);

}  // namespace zova::widget
