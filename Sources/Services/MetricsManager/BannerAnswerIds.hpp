#pragma once

namespace zova {

// The ids a banner answers with by itself; they reach the caller and the "banner_answer" event.
inline constexpr const char* bannerTimerFinishedId = "timer_finished";
inline constexpr const char* bannerMoodTrackerId = "calendar_content_id";

}  // namespace zova
