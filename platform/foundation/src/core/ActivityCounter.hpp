#pragma once

// Internal to the core: the count behind `BackgroundActivity`, also taken by the thread pool for
// every item from submission to completion.
namespace foundation::detail {

void activityBegin();
void activityEnd();
// Runs (on the thread that ended the last activity) whenever no activity is left in flight: the
// main run loop wakes, so a wait for background work ends as soon as the work does.
using QuietListener = void (*)();
void setQuietListener(QuietListener listener);
// Set by the thread pool while one of its threads runs an item (that item's activity is "held").
void setRunningPoolItem(bool running);
bool isRunningPoolItem();

}  // namespace foundation::detail
