/*
 * Turns a compiler type name into a short readable one by demangling it and then copying it
 * without scope qualifiers. For example, "zova::Cell<zova::Row>" becomes "Cell<Row>".
 */
#include "Presentation/SharedElements/ContainerCells/TypeDescription.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace zova {

std::string typeDescription(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence `std::free` as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Must run before the scan below: the space inside this marker would otherwise push
    // "(anonymous " into the result.
    for (const std::string anonymous = "(anonymous namespace)::";;) {
        const auto found = full.find(anonymous);
        if (found == std::string::npos) break;
        full.erase(found, anonymous.size());
    }
    // Drop every namespace or enclosing-scope qualifier ("zova::", "(anonymous namespace)::").
    std::string result;
    // Holds the name being read; a following "::" proves it a qualifier and discards it, while
    // other separators move it to the result.
    std::string word;
    for (std::size_t index = 0; index < full.size(); ++index) {
        const char ch = full[index];
        if (ch == ':' && index + 1 < full.size() && full[index + 1] == ':') {
            word.clear();
            ++index;
            continue;
        }
        if (ch == ' ') {
            // Kept inside names of several words ("unsigned int"), dropped elsewhere.
            if (!word.empty()) result += word + ' ';
            word.clear();
            continue;
        }
        if (ch == '<' || ch == '>' || ch == ',') {
            result += word;
            word.clear();
            result += ch;
            if (ch == ',') result += ' ';
            continue;
        }
        word += ch;
    }
    return result + word;
}

}  // namespace zova
