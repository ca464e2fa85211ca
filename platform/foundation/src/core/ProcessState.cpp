#include "foundation/ProcessState.hpp"

#include <ranges>
#include <vector>

namespace foundation {
namespace {

struct Forgets {
    std::mutex mutex;
    std::vector<std::function<void()>> list;
};

// Never destroyed: state registered here may be made on worker threads while the process exits.
Forgets& forgets() {
    static auto* registered = new Forgets();
    return *registered;
}

}  // namespace

void ProcessState::onForget(std::function<void()> forget) {
    std::lock_guard lock(forgets().mutex);
    forgets().list.push_back(std::move(forget));
}

void ProcessState::forgetAll() {
    // Run outside the lock: forgetting one piece may end an object whose teardown makes another.
    std::vector<std::function<void()>> list;
    {
        std::lock_guard lock(forgets().mutex);
        list = forgets().list;
    }
    for (const auto& forget : std::views::reverse(list)) forget();
}

}  // namespace foundation
