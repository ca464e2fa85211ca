#pragma once

#include "media/CMTime.hpp"

namespace media {

// A span of media time: where it starts and how long it lasts.
struct CMTimeRange {
    CMTime start = CMTime::invalid();
    CMTime duration = CMTime::invalid();

    static CMTimeRange invalid() { return CMTimeRange{}; }
    // Whole-item range marker (the looper's "no range given").
    bool isValid() const { return start.isValid() && duration.isValid() && duration >= CMTime::zero(); }
    CMTime end() const { return start + duration; }
    // True when `time` lies in [start, start + duration).
    bool containsTime(const CMTime& time) const;

    friend bool operator==(const CMTimeRange&, const CMTimeRange&) = default;
};

inline CMTimeRange CMTimeRangeMake(CMTime start, CMTime duration) { return CMTimeRange{start, duration}; }
inline bool CMTimeRangeContainsTime(const CMTimeRange& range, const CMTime& time) {
    return range.containsTime(time);
}
inline CMTime CMTimeRangeGetEnd(const CMTimeRange& range) { return range.end(); }
inline const CMTimeRange kCMTimeRangeInvalid = CMTimeRange::invalid();

}  // namespace media
