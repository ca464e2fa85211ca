#pragma once

#include <string>

namespace zova {

// Gives a type a static `nameSpace()`: the text form of its type with the module, as
// "Zova.UserSettings.Type". A conforming type names itself through `typeName`.
//
//   struct UserSettings : NameSpaceReadable<UserSettings> { static constexpr auto typeName = "UserSettings";
//   };
template <class Conforming>
struct NameSpaceReadable {
    static std::string nameSpace() { return std::string("Zova.") + Conforming::typeName + ".Type"; }
};

}  // namespace zova
