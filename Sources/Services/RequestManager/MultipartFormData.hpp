/*
 * Collects upload parts as plain values and hands them out for reading; no encoding is done here.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Data.hpp"

namespace zova {

// The parts of a multipart form upload, in the order they were added.
class MultipartFormData {
public:
    struct Part {
        std::string name;
        foundation::Data data;
        std::optional<std::string> fileName;
        std::optional<std::string> mimeType;

        friend bool operator==(const Part&, const Part&) = default;
    };

    void append(foundation::Data data, std::string name, std::optional<std::string> fileName = std::nullopt,
                std::optional<std::string> mimeType = std::nullopt) {
        // Names are not compared, so adding one twice keeps both parts.
        parts_.push_back(Part{std::move(name), std::move(data), std::move(fileName), std::move(mimeType)});
    }
    // Refers to the form's own vector: a later `append` may reallocate it and invalidate
    // references to single parts.
    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
};

}  // namespace zova
