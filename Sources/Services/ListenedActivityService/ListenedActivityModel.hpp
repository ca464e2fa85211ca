#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/ListenedActivityService/MindfulNonInterruptibleSessionModel.hpp"
#include "foundation/Date.hpp"

namespace zova {

// The listening record of one item: when it was first listened, its stretches, and whether it
// was listened in full.
struct ListenedActivityModel {
    std::optional<std::string> meditationId;
    std::optional<std::string> language;
    std::optional<std::string> setId;
    foundation::Date date;
    bool fromDaily = false;
    bool completed = false;
    std::vector<MindfulNonInterruptibleSessionModel> nonInterruptibleSessions;

    void append(MindfulNonInterruptibleSessionModel session) { nonInterruptibleSessions.push_back(session); }
    void markCompleted() { completed = true; }

    friend bool operator==(const ListenedActivityModel&, const ListenedActivityModel&) = default;
};

}  // namespace zova
