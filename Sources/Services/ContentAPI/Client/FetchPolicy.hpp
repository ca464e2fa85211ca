#pragma once

namespace zova {

// How a catalogue list is obtained.
//   serverFirst(timeout)  the server within `timeout` seconds, else the cache file, else the
//                         shipped copy;
//   cacheFirst            the cache file when it decodes, without asking the server; else as
//                         serverFirst with the load time limit of the settings (ContentAPISettings);
//   bundleOnly            the shipped copy only.
// A timeout that is negative or not a number counts as zero; an infinite one as no limit.
struct FetchPolicy {
    enum class Kind { serverFirst, cacheFirst, bundleOnly };

    Kind kind = Kind::cacheFirst;
    double timeout = 0;  // seconds, for serverFirst

    static FetchPolicy serverFirst(double timeout) { return FetchPolicy{Kind::serverFirst, timeout}; }
    static FetchPolicy cacheFirst() { return FetchPolicy{Kind::cacheFirst, 0}; }
    static FetchPolicy bundleOnly() { return FetchPolicy{Kind::bundleOnly, 0}; }

    friend bool operator==(const FetchPolicy&, const FetchPolicy&) = default;
};

}  // namespace zova
