#pragma once

#include <functional>

namespace testsupport {

// Runs `setUp` once in every test process, after the main thread is bound and the fresh data
// root is in place, before the first test. A suite registers the locator's answers its code
// asks for this way:
//
//   const testsupport::ProcessSetUp answers([] {
//       zova::Locator::shared().registerShared<zova::IDebugLogsService>([] { return
//       zova::DebugLogsService::make({.userSettings = testsupport::freshSettings()}); });
//   });
//
// Declare it at namespace scope; set-ups run in the order their files were initialised.
class ProcessSetUp {
public:
    explicit ProcessSetUp(std::function<void()> setUp);

    // Runs every set-up declared so far; the test main calls it.
    static void runAll();
};

}  // namespace testsupport
