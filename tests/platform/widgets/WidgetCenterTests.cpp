#include <gtest/gtest.h>

#include "widgets/WidgetCenter.hpp"

namespace widgets {
namespace {

TEST(WidgetCenter, CountsReloadRequests) {
    auto& center = WidgetCenter::shared();
    EXPECT_EQ(&center, &WidgetCenter::shared());
    const auto before = center.reloadAllTimelinesCount();
    center.reloadAllTimelines();
    center.reloadAllTimelines();
    EXPECT_EQ(center.reloadAllTimelinesCount(), before + 2);
}

}  // namespace
}  // namespace widgets
