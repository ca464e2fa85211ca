#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cloud/Value.hpp"

namespace cloud {
class Functions;
}

namespace zova {

// Today's practice, the recommended cards and the quote of the day come from the back end's
// shared lists ("var/dailyPractice", "var/recommendations", "var/dailyQuote"). A new embedded back
// end holds none, so it is provisioned from the shipped catalogue's "shared-lists.json" (the daily
// practices' long ids, a list of card ids and, when the file has them, the quote's pictures: one
// map a day from language code to the shipped picture's address); lists the back end already
// holds stay as they are.
class SharedListsProvisioning {
public:
    using Documents = std::vector<std::pair<std::string, cloud::DocumentData>>;
    using Warn = std::function<void(const std::string&)>;

    static constexpr std::string_view kFileName = "shared-lists";
    static constexpr std::string_view kSubdirectory = "catalogue";

    // The back end's documents from the shipped file's text, or why it cannot be read.
    static std::expected<Documents, std::string> documents(std::string_view text);

    // Reads the shipped file and hands its lists to the back end (ahead of every later call of
    // its functions). A file that cannot be read, or a back end that refuses, is told to `warn`.
    static void provision(const std::shared_ptr<cloud::Functions>& functions, const Warn& warn);
};

}  // namespace zova
