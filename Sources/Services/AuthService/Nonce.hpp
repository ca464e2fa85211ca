#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zova {

// Random texts over the 64-character nonce alphabet (digits, upper-case letters without 'W',
// lower-case letters, '-', '.', '_') from the system's secure random generator. A length below 1
// or a generator that fails is a programming error (the fatal-error handler).
//
// Batch form (Sign in with Apple): 16 bytes at a time, bytes of 64 or more skipped.
std::string randomNonceString(std::size_t length = 32);
// Single-draw form (Facebook Login): `length` bytes at once, each taken modulo 64.
std::string randomNonceStringSingleDraw(std::size_t length = 32);

// The lower-case hexadecimal SHA-256 of the text's UTF-8 bytes (64 characters).
std::string sha256(std::string_view text);

}  // namespace zova
