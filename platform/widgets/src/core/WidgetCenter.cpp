#include "widgets/WidgetCenter.hpp"

#include <atomic>

namespace widgets {
namespace {

std::atomic<std::size_t> reloadCount{0};

}  // namespace

WidgetCenter& WidgetCenter::shared() {
    static WidgetCenter center;
    return center;
}

void WidgetCenter::reloadAllTimelines() { reloadCount.fetch_add(1); }

std::size_t WidgetCenter::reloadAllTimelinesCount() const { return reloadCount.load(); }

}  // namespace widgets
