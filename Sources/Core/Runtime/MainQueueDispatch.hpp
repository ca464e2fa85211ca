#pragma once

#include <functional>

namespace zova {

// Runs `block` at once on the main thread, else schedules it on the main queue.
void asyncInMainIfNeed(std::function<void()> block);

}  // namespace zova
