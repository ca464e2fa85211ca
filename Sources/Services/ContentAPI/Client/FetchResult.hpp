#pragma once

#include <cstdint>

#include "Core/Settings/Language.hpp"

namespace zova {

// The answer of a repository operation. `isNewData`: the value came from the server in this
// call and its encoding differs from what the cache held for the file (or nothing was held).
// `language` is the language the load ran in and `generation` the load's number (later loads
// have larger numbers): a holder keeps a result only when it is for its current language and
// not older than what it already has.
template <class Value>
struct FetchResult {
    Value value;
    bool isNewData = false;
    Language language = Language::english;
    std::uint64_t generation = 0;
};

}  // namespace zova
