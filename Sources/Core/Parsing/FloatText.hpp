#pragma once

#include <string>

namespace zova {

// The shortest decimal text that reads back as `value`, in the platform's style: "0.5",
// "-20.0", "1e-05", "1.6777216e+07", "inf", "nan".
std::string shortestDecimalText(float value);

}  // namespace zova
