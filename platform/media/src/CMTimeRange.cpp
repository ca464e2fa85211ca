/*
 * Tests membership of a half-open range: start is inside, end() is not.
 */
#include "media/CMTimeRange.hpp"

namespace media {

bool CMTimeRange::containsTime(const CMTime& time) const {
    if (!isValid() || !time.isNumeric()) return false;
    return CMTimeCompare(time, start) >= 0 && CMTimeCompare(time, end()) < 0;
}

}  // namespace media
