#pragma once

#include <optional>
#include <variant>

#include "foundation/Error.hpp"

namespace zova {

// Whether the session's current source can play. `error` keeps the failure until the status
// changes; `notReady` is the value before any source exists and while one is replaced.
class MeditationPlayableStatus {
public:
    enum class Case { error, notReady, downloading, ready };

    static MeditationPlayableStatus error(foundation::Error error) {
        return MeditationPlayableStatus(std::move(error));
    }
    static MeditationPlayableStatus notReady() { return MeditationPlayableStatus(Case::notReady); }
    static MeditationPlayableStatus downloading() { return MeditationPlayableStatus(Case::downloading); }
    static MeditationPlayableStatus ready() { return MeditationPlayableStatus(Case::ready); }

    Case statusCase() const { return case_; }
    // The failure of `error`; nothing for the other cases.
    const std::optional<foundation::Error>& failure() const { return error_; }

    friend bool operator==(const MeditationPlayableStatus&, const MeditationPlayableStatus&) = default;

private:
    explicit MeditationPlayableStatus(Case statusCase) : case_(statusCase) {}
    explicit MeditationPlayableStatus(foundation::Error error)
        : case_(Case::error), error_(std::move(error)) {}
    Case case_;
    std::optional<foundation::Error> error_;
};

}  // namespace zova
