/*
 * Collects numbered translations, closing the gaps left by skipped keys, so a text's position need
 * not match its number.
 */
#include "Services/AffirmationsService/LocalizedMessageList.hpp"

#include "Core/Constants/StringLocalization.hpp"

namespace zova {

std::vector<std::string> localizedMessageList(std::string_view prefix, int count) {
    std::vector<std::string> texts;
    // A negative count reserves nothing, and the loop then never runs.
    texts.reserve(static_cast<std::size_t>(std::max(0, count)));
    for (int number = 1; number <= count; ++number) {
        auto text = localized(std::string(prefix) + std::to_string(number));
        if (text.empty() || text.find("reminders_") != std::string::npos) continue;
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace zova
