#pragma once

#include <string>

namespace zova {

// A length of time as the player's clock shows it: whole seconds as "MM:SS", with "HH:" in
// front from one hour on; "--:--" when the value is not finite and "00:00" when it is negative.
std::string durationString(double seconds);

}  // namespace zova
