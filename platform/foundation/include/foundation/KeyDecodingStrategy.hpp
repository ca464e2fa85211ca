#pragma once

#include <string>
#include <string_view>

namespace foundation {

// How a decoder matches the keys of a JSON object to the keys a type asks for.
enum class KeyDecodingStrategy {
    useDefaultKeys,
    // Each JSON key is converted from snake case before matching: "document_id" → "documentId".
    convertFromSnakeCase,
};

// The platform's rule: split at "_", lower-case the first word, capitalise the others
// (first letter upper, the rest lower) and join them; leading and trailing underscores are
// kept, runs of underscores inside count as one, and a key with no inner "_" is unchanged.
// Letters are told apart by their ASCII case; other characters are left as they are.
std::string convertFromSnakeCase(std::string_view key);

}  // namespace foundation
