#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.hpp"
#include "foundation/LocalizedFormat.hpp"

namespace foundation::storage {

// One localisation table of one language: plain texts from "<Table>.strings" and plural
// entries from "<Table>.stringsdict.json".
struct StringsTable {
    std::map<std::string, std::string, std::less<>> strings;
    // Plural entries: the format ("%#@value@" for the short form) and its variables.
    std::map<std::string, LocalizedFormat, std::less<>> plurals;
    // Faults met while reading, as readable lines naming the file.
    std::vector<std::string> errors;
    bool found = false;  // at least one of the two files exists

    bool contains(std::string_view key) const { return strings.contains(key) || plurals.contains(key); }
};

// Parses the platform's strings format. Entries before a syntax error are kept; the error is
// added to `errors` as "<file>:<line>: <what>".
void parseStringsFile(const Data& data, std::string_view fileName, StringsTable& table);
// Parses the JSON plural file (see Bundle for its shape).
void parsePluralFile(const Data& data, std::string_view fileName, StringsTable& table);

// The text a plural entry shows without a count: each variable replaced by its "other" form.
std::string pluralEntryText(const LocalizedFormat& entry);

}  // namespace foundation::storage
