#pragma once

#include <string>

namespace cloud {

// An A/B test this installation takes part in: the experiment, the parameter it sets and the
// variant the server drew for the installation (stable for that installation).
struct ExperimentAssignment {
    std::string experimentID;
    std::string parameterKey;
    std::string variantID;

    friend bool operator==(const ExperimentAssignment&, const ExperimentAssignment&) = default;
};

}  // namespace cloud
