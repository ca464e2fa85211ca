#pragma once

#include <memory>

#include "testsupport/RecordingDebugLogs.hpp"

namespace enginetest {

// The debug log every suite of this program traces into (registered once per process).
std::shared_ptr<testsupport::RecordingDebugLogs> recordedLogs();

}  // namespace enginetest
