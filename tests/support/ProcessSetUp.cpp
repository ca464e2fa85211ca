#include "testsupport/ProcessSetUp.hpp"

#include <utility>
#include <vector>

namespace testsupport {
namespace {

// Filled by namespace-scope objects during static initialisation, so it is made on first use.
std::vector<std::function<void()>>& setUps() {
    static std::vector<std::function<void()>> list;
    return list;
}

}  // namespace

ProcessSetUp::ProcessSetUp(std::function<void()> setUp) { setUps().push_back(std::move(setUp)); }

void ProcessSetUp::runAll() {
    for (const auto& setUp : setUps()) setUp();
}

}  // namespace testsupport
