#pragma once

#include <memory>

#include "Core/Settings/UserSettings.hpp"

namespace testsupport {

// The settings a service under test is given. The test main empties the data root after every
// test, so each test starts from empty suites whether its program runs one case or all of them.
// Header only: a program that makes a service taking settings links them through that service.
inline std::shared_ptr<zova::UserSettings> freshSettings() { return std::make_shared<zova::UserSettings>(); }

}  // namespace testsupport
