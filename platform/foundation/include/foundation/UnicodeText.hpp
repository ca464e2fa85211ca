#pragma once

// Counting and cutting UTF-8 text by what a person counts: Unicode scalar values (code
// points) or grapheme clusters (what is seen as one character: "é" written as e plus a
// combining accent, a flag, a family emoji). Nothing here ever splits a character, so a cut
// text is always as valid as the text it came from. Each invalid byte sequence counts as one
// scalar (the U+FFFD that would replace it), so outside input is never a reason to fail.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

std::size_t unicodeScalarCount(std::string_view text);
std::size_t graphemeCount(std::string_view text);
// The length in UTF-16 code units, as the platform's text counts it for limits on input fields.
std::size_t utf16Count(std::string_view text);

// Byte offset just after the first `count` scalars or graphemes (the text's size when shorter).
std::size_t scalarOffset(std::string_view text, std::size_t count);
std::size_t graphemeOffset(std::string_view text, std::size_t count);

std::string_view prefixScalars(std::string_view text, std::size_t count);
std::string_view suffixScalars(std::string_view text, std::size_t count);
std::string_view dropFirstScalars(std::string_view text, std::size_t count);
std::string_view prefixGraphemes(std::string_view text, std::size_t count);
std::string_view suffixGraphemes(std::string_view text, std::size_t count);
std::string_view dropFirstGraphemes(std::string_view text, std::size_t count);
std::string_view dropLastGraphemes(std::string_view text, std::size_t count);

// The scalars of the text; each invalid byte sequence gives U+FFFD.
std::vector<char32_t> unicodeScalars(std::string_view text);
// UTF-8 for scalars; surrogates and values past U+10FFFF give U+FFFD.
std::string stringFromScalars(std::span<const char32_t> scalars);
void appendScalar(std::string& text, char32_t scalar);

bool isValidUTF8(std::string_view text);
// The text with every invalid byte sequence replaced by U+FFFD.
std::string repairingUTF8(std::string_view text);

// Reads text in the platform's "non-lossy ASCII" form: ASCII in which "\uXXXX" (UTF-16
// units, surrogate pairs joined), "\ooo" (octal, one Latin-1 character) and "\\" stand for
// other characters. Absent when the text is not in that form (non-ASCII bytes, a lone surrogate,
// a backslash followed by anything else).
std::optional<std::string> decodingNonLossyASCII(std::string_view text);

}  // namespace foundation
