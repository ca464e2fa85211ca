#pragma once

namespace zova {

// How long an answer of the locator lives.
enum class Lifetime {
    // A new instance on every request; it lives as long as whoever holds it.
    fresh,
    // One instance for the whole process, made by the first request (once, even when requests
    // race) and kept until the process ends.
    shared,
};

}  // namespace zova
