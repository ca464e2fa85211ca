#pragma once

namespace zova {

// One completed seek, in seconds: where playback was and where it was asked to go (never below 0).
struct Seek {
    double from = 0;
    double to = 0;

    friend bool operator==(const Seek&, const Seek&) = default;
};

}  // namespace zova
