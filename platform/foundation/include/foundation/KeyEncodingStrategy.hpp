#pragma once

#include <string>
#include <string_view>

namespace foundation {

// How an encoder writes the keys a type gives.
enum class KeyEncodingStrategy {
    useDefaultKeys,
    // Lower camel case becomes lower-case words joined by "_": "documentId" → "document_id".
    convertToSnakeCase,
};

// The platform's rule: a word ends before an upper-case letter; a run of capitals is a word
// of its own up to the capital that starts the next lower-case word ("myURLKey" → "my_url_key");
// everything is lower-cased. The first character never starts a new word.
std::string convertToSnakeCase(std::string_view key);

}  // namespace foundation
