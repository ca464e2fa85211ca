/*
 * Keeps one recording debug log in a function-local static and registers it with the locator, so
 * engine traces and test checks meet in the same instance.
 */
#include "EngineTestLog.hpp"

#include "Core/Locator/Locator.hpp"
#include "testsupport/ProcessSetUp.hpp"

namespace enginetest {

std::shared_ptr<testsupport::RecordingDebugLogs> recordedLogs() {
    static auto logs = std::make_shared<testsupport::RecordingDebugLogs>();
    return logs;
}

namespace {
const testsupport::ProcessSetUp answers([] {
    zova::Locator::shared().registerShared<zova::IDebugLogsService>(
        []() -> std::shared_ptr<zova::IDebugLogsService> { return recordedLogs(); });
});
}  // namespace

}  // namespace enginetest
