// The Zova app. With --headless it runs the launch sequence without a window and exits once
// the run loop is idle.
#include <cstdio>
#include <string_view>

#include "foundation/RunLoop.hpp"

int main(int argc, char** argv) {
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") headless = true;
    }
    foundation::RunLoop::bindMainThread();
    auto& loop = foundation::RunLoop::main();
    loop.runUntilIdle();
    if (!headless) std::fprintf(stderr, "zova: no window system yet; running headless\n");
    return 0;
}
