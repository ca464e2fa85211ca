#pragma once

#include <string>
#include <string_view>

namespace zova {

// `text` ending as a sentence: unchanged when, white space aside, it is empty or already ends
// with ".", "!", "?" or "。"; otherwise with "。" appended in Japanese and "." in every other
// language (the white space at its end is kept).
std::string withSentenceEnding(std::string_view text);

// Drops a full stop that follows a question or exclamation mark ("Why?." → "Why?"), for texts
// that were joined from parts that each end a sentence; also for the ideographic full stop
// and the full-width marks.
std::string withoutStopAfterMark(std::string_view text);

}  // namespace zova
