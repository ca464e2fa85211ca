#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zova {

// The texts of the numbered keys `prefix` + 1 … `prefix` + `count`, in order, each looked up in
// the app language and then in English; a key with no text anywhere (its text still holds
// "reminders_") is left out, so a language with fewer texts gives a shorter list.
std::vector<std::string> localizedMessageList(std::string_view prefix, int count);

}  // namespace zova
