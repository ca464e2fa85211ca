#pragma once

#include "foundation/FatalError.hpp"
#include "foundation/RunLoop.hpp"

namespace ui {

// Layers and views belong to the main thread; Debug builds catch a caller on another one.
inline void assertMainThread([[maybe_unused]] const char* what) {
#ifndef NDEBUG
    foundation::precondition(foundation::RunLoop::isMainThread(), what);
#endif
}

}  // namespace ui
