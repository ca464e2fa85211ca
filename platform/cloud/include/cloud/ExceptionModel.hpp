#pragma once

#include <string>
#include <vector>

#include "cloud/StackFrame.hpp"

namespace cloud {

// A non-fatal "exception" the app reports by name and reason, with an optional stack.
struct ExceptionModel {
    std::string name;
    std::string reason;
    std::vector<StackFrame> stackTrace;

    ExceptionModel(std::string name, std::string reason) : name(std::move(name)), reason(std::move(reason)) {}

    friend bool operator==(const ExceptionModel&, const ExceptionModel&) = default;
};

}  // namespace cloud
