#pragma once

// Internal to the core: the count behind `BackgroundActivity`, also taken by the thread pool for
// every item from submission to completion.
namespace foundation::detail {

void activityBegin();
void activityEnd();
// Set by the thread pool while one of its threads runs an item (that item's activity is "held").
void setRunningPoolItem(bool running);
bool isRunningPoolItem();

}  // namespace foundation::detail
