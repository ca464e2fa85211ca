/*
 * Turns a hardware identifier into a display name through one fixed table. The two-argument
 * function first settles which identifier to look up, swapping a simulator's own for the one its
 * environment names, and the lookup then finds a name or hands the identifier back. The function
 * without arguments feeds it the `uname` machine field and the process environment, and keeps the
 * result for the life of the process. Because the environment comes in as a callable, the mapping
 * can run without reading the real one.
 */
#include "Presentation/AppShell/Base/Controllers/DeviceModelName.hpp"

#include <sys/utsname.h>

#include <cstdlib>
#include <unordered_map>

namespace zova {
namespace {

using Table = std::unordered_map<std::string_view, std::string_view>;

// The identifiers the maker publishes, with the names it gives them.
const Table& modelTable() {  // NOLINT(readability-function-size): a table
    // Built on the first call and shared from then on; C++ runs this initialisation once even when
    // several threads arrive together. Keys and values are views of string literals, which live as
    // long as the program, so a row copies no text, and a row made from a temporary string would
    // dangle. The numbers do not follow the names: "iPhone14,7" is an iPhone 14 while "iPhone15,2"
    // is an iPhone 14 Pro, so each identifier needs its own row.
    static const Table table{
        {"iPod5,1", "iPod touch (5th generation)"},
        {"iPod7,1", "iPod touch (6th generation)"},
        {"iPod9,1", "iPod touch (7th generation)"},
        {"iPhone3,1", "iPhone 4"},
        {"iPhone3,2", "iPhone 4"},
        {"iPhone3,3", "iPhone 4"},
        {"iPhone4,1", "iPhone 4s"},
        {"iPhone5,1", "iPhone 5"},
        {"iPhone5,2", "iPhone 5"},
        {"iPhone5,3", "iPhone 5c"},
        {"iPhone5,4", "iPhone 5c"},
        {"iPhone6,1", "iPhone 5s"},
        {"iPhone6,2", "iPhone 5s"},
        {"iPhone7,2", "iPhone 6"},
        {"iPhone7,1", "iPhone 6 Plus"},
        {"iPhone8,1", "iPhone 6s"},
        {"iPhone8,2", "iPhone 6s Plus"},
        {"iPhone9,1", "iPhone 7"},
        {"iPhone9,3", "iPhone 7"},
        {"iPhone9,2", "iPhone 7 Plus"},
        {"iPhone9,4", "iPhone 7 Plus"},
        {"iPhone10,1", "iPhone 8"},
        {"iPhone10,4", "iPhone 8"},
        {"iPhone10,2", "iPhone 8 Plus"},
        {"iPhone10,5", "iPhone 8 Plus"},
        {"iPhone10,3", "iPhone X"},
        {"iPhone10,6", "iPhone X"},
        {"iPhone11,2", "iPhone XS"},
        {"iPhone11,4", "iPhone XS Max"},
        {"iPhone11,6", "iPhone XS Max"},
        {"iPhone11,8", "iPhone XR"},
        {"iPhone12,1", "iPhone 11"},
        {"iPhone12,3", "iPhone 11 Pro"},
        {"iPhone12,5", "iPhone 11 Pro Max"},
        {"iPhone13,1", "iPhone 12 mini"},
        {"iPhone13,2", "iPhone 12"},
        {"iPhone13,3", "iPhone 12 Pro"},
        {"iPhone13,4", "iPhone 12 Pro Max"},
        {"iPhone14,4", "iPhone 13 mini"},
        {"iPhone14,5", "iPhone 13"},
        {"iPhone14,2", "iPhone 13 Pro"},
        {"iPhone14,3", "iPhone 13 Pro Max"},
        {"iPhone14,7", "iPhone 14"},
        {"iPhone14,8", "iPhone 14 Plus"},
        {"iPhone15,2", "iPhone 14 Pro"},
        {"iPhone15,3", "iPhone 14 Pro Max"},
        {"iPhone8,4", "iPhone SE"},
        {"iPhone12,8", "iPhone SE (2nd generation)"},
        {"iPhone14,6", "iPhone SE (3rd generation)"},
        {"iPad2,1", "iPad 2"},
        {"iPad2,2", "iPad 2"},
        {"iPad2,3", "iPad 2"},
        {"iPad2,4", "iPad 2"},
        {"iPad3,1", "iPad (3rd generation)"},
        {"iPad3,2", "iPad (3rd generation)"},
        {"iPad3,3", "iPad (3rd generation)"},
        {"iPad3,4", "iPad (4th generation)"},
        {"iPad3,5", "iPad (4th generation)"},
        {"iPad3,6", "iPad (4th generation)"},
        {"iPad6,11", "iPad (5th generation)"},
        {"iPad6,12", "iPad (5th generation)"},
        {"iPad7,5", "iPad (6th generation)"},
        {"iPad7,6", "iPad (6th generation)"},
        {"iPad7,11", "iPad (7th generation)"},
        {"iPad7,12", "iPad (7th generation)"},
        {"iPad11,6", "iPad (8th generation)"},
        {"iPad11,7", "iPad (8th generation)"},
        {"iPad12,1", "iPad (9th generation)"},
        {"iPad12,2", "iPad (9th generation)"},
        {"iPad13,18", "iPad (10th generation)"},
        {"iPad13,19", "iPad (10th generation)"},
        {"iPad4,1", "iPad Air"},
        {"iPad4,2", "iPad Air"},
        {"iPad4,3", "iPad Air"},
        {"iPad5,3", "iPad Air 2"},
        {"iPad5,4", "iPad Air 2"},
        {"iPad11,3", "iPad Air (3rd generation)"},
        {"iPad11,4", "iPad Air (3rd generation)"},
        {"iPad13,1", "iPad Air (4th generation)"},
        {"iPad13,2", "iPad Air (4th generation)"},
        {"iPad13,16", "iPad Air (5th generation)"},
        {"iPad13,17", "iPad Air (5th generation)"},
        {"iPad2,5", "iPad mini"},
        {"iPad2,6", "iPad mini"},
        {"iPad2,7", "iPad mini"},
        {"iPad4,4", "iPad mini 2"},
        {"iPad4,5", "iPad mini 2"},
        {"iPad4,6", "iPad mini 2"},
        {"iPad4,7", "iPad mini 3"},
        {"iPad4,8", "iPad mini 3"},
        {"iPad4,9", "iPad mini 3"},
        {"iPad5,1", "iPad mini 4"},
        {"iPad5,2", "iPad mini 4"},
        {"iPad11,1", "iPad mini (5th generation)"},
        {"iPad11,2", "iPad mini (5th generation)"},
        {"iPad14,1", "iPad mini (6th generation)"},
        {"iPad14,2", "iPad mini (6th generation)"},
        {"iPad6,3", "iPad Pro (9.7-inch)"},
        {"iPad6,4", "iPad Pro (9.7-inch)"},
        {"iPad7,3", "iPad Pro (10.5-inch)"},
        {"iPad7,4", "iPad Pro (10.5-inch)"},
        {"iPad8,1", "iPad Pro (11-inch) (1st generation)"},
        {"iPad8,2", "iPad Pro (11-inch) (1st generation)"},
        {"iPad8,3", "iPad Pro (11-inch) (1st generation)"},
        {"iPad8,4", "iPad Pro (11-inch) (1st generation)"},
        {"iPad8,9", "iPad Pro (11-inch) (2nd generation)"},
        {"iPad8,10", "iPad Pro (11-inch) (2nd generation)"},
        {"iPad13,4", "iPad Pro (11-inch) (3rd generation)"},
        {"iPad13,5", "iPad Pro (11-inch) (3rd generation)"},
        {"iPad13,6", "iPad Pro (11-inch) (3rd generation)"},
        {"iPad13,7", "iPad Pro (11-inch) (3rd generation)"},
        {"iPad14,3", "iPad Pro (11-inch) (4th generation)"},
        {"iPad14,4", "iPad Pro (11-inch) (4th generation)"},
        {"iPad6,7", "iPad Pro (12.9-inch) (1st generation)"},
        {"iPad6,8", "iPad Pro (12.9-inch) (1st generation)"},
        {"iPad7,1", "iPad Pro (12.9-inch) (2nd generation)"},
        {"iPad7,2", "iPad Pro (12.9-inch) (2nd generation)"},
        {"iPad8,5", "iPad Pro (12.9-inch) (3rd generation)"},
        {"iPad8,6", "iPad Pro (12.9-inch) (3rd generation)"},
        {"iPad8,7", "iPad Pro (12.9-inch) (3rd generation)"},
        {"iPad8,8", "iPad Pro (12.9-inch) (3rd generation)"},
        {"iPad8,11", "iPad Pro (12.9-inch) (4th generation)"},
        {"iPad8,12", "iPad Pro (12.9-inch) (4th generation)"},
        {"iPad13,8", "iPad Pro (12.9-inch) (5th generation)"},
        {"iPad13,9", "iPad Pro (12.9-inch) (5th generation)"},
        {"iPad13,10", "iPad Pro (12.9-inch) (5th generation)"},
        {"iPad13,11", "iPad Pro (12.9-inch) (5th generation)"},
        {"iPad14,5", "iPad Pro (12.9-inch) (6th generation)"},
        {"iPad14,6", "iPad Pro (12.9-inch) (6th generation)"},
        {"AppleTV5,3", "Apple TV"},
        {"AppleTV6,2", "Apple TV 4K"},
        {"AudioAccessory1,1", "HomePod"},
        {"AudioAccessory5,1", "HomePod mini"},
    };
    return table;
}

// The match is exact, case and comma included, with no fallback to a family name: "iPad8,9" finds
// its 11-inch row, while an unlisted "iPad8,99" comes back unchanged. The result is an owned
// string because `identifier` may view a temporary that is gone once the caller's expression ends.
std::string mapped(std::string_view identifier) {
    const auto& table = modelTable();
    if (auto it = table.find(identifier); it != table.end()) return std::string(it->second);
    return std::string(identifier);
}

}  // namespace

std::string deviceModelName(std::string_view identifier, const EnvironmentLookup& environment) {
    // These three name a processor architecture rather than a product, so a table lookup would
    // only echo them. The check is made once, on the argument: if the environment itself answered
    // "arm64", that text would go straight to the table and come back as it is.
    if (identifier == "i386" || identifier == "x86_64" || identifier == "arm64") {
        // Calling an empty `std::function` throws, so a caller that passes no lookup is treated
        // like one whose variable is unset.
        const auto simulated = environment ? environment("SIMULATOR_MODEL_IDENTIFIER") : std::nullopt;
        // With "x86_64" and a variable holding "iPhone14,5" the result is "iPhone 13". Without the
        // variable "iOS" is looked up, has no row, and so comes back as the name itself.
        return mapped(simulated.value_or("iOS"));
    }
    return mapped(identifier);
}

const std::string& deviceModelName() {
    // The lambda runs on the first call only, so a later change to the environment is not seen.
    // The static string is what makes it valid to return a reference, which callers may hold until
    // the program's static objects are destroyed.
    static const std::string name = [] {
        utsname system{};
        // `machine` is meaningful only when `uname` returns 0. The field is copied into a string
        // here, so nothing refers to the local `system` afterwards.
        const std::string machine = uname(&system) == 0 ? system.machine : "";
        return deviceModelName(machine, [](std::string_view variable) -> std::optional<std::string> {
            // `getenv` needs a terminated C string and a `string_view` promises no terminator,
            // hence the temporary copy of the name. The value is copied out at once as well, since
            // the returned pointer belongs to the environment and a later change there could
            // invalidate it. A null pointer means unset and becomes `nullopt`; a variable that is
            // set but blank still counts as present.
            const char* value = std::getenv(std::string(variable).c_str());
            return value ? std::optional<std::string>(value) : std::nullopt;
        });
    }();
    return name;
}

}  // namespace zova
