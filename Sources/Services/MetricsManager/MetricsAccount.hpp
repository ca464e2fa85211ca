#pragma once

#include <optional>
#include <string>

namespace zova {

// What analytics reads of the signed-in account: its id, the contact fields and the onboarding
// answer to the gender question ("male", "female", "other" …).
struct MetricsAccount {
    std::string authUID = "nil";
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> phoneNumber;
    std::optional<std::string> genderAnswer;

    friend bool operator==(const MetricsAccount&, const MetricsAccount&) = default;
};

}  // namespace zova
