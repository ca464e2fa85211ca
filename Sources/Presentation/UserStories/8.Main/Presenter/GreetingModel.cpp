/*
 * Picks the greeting's text key by hour and composes the two title lines from a name or, failing
 * that, an invitation.
 */
#include "Presentation/UserStories/8.Main/Presenter/GreetingModel.hpp"

namespace zova {
namespace {

// The first word of a name, runs of spaces counting as one break; none for a blank name.
std::optional<std::string> firstWord(const std::string& name) {
    // For "  Anna Maria" the start is 2 and the end is 6, giving "Anna". Only the space character
    // separates words.
    const auto start = name.find_first_not_of(' ');
    if (start == std::string::npos) return std::nullopt;
    const auto end = name.find(' ', start);
    return name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace

std::optional<std::string> greetingName(const std::optional<std::string>& name) {
    return name ? firstWord(*name) : std::nullopt;
}

std::string_view greetingKey(int hour) {
    if (hour >= 0 && hour <= 5) return "main_header_goodNight";
    if (hour >= 6 && hour <= 11) return "main_header_goodMorning";
    if (hour >= 12 && hour <= 17) return "main_header_goodAfternoon";
    // Also catches hours outside 0-23, such as 24 or -1.
    return "main_header_goodEvening";
}

// "Hello" with "Anna Maria" gives "Hello,\n" and "Anna!". A blank name counts as none and falls to
// the invitation.
GreetingTitle greetingTitle(const std::string& greeting, const std::optional<std::string>& name,
                            bool signedInWithAccount, const std::string& invitation) {
    GreetingTitle title;
    title.firstLine = greeting + ",\n";
    if (const auto word = greetingName(name)) {
        title.secondLine = *word + "!";
        title.isActionNeeded = false;
    } else {
        title.secondLine = invitation;
        title.isActionNeeded = !signedInWithAccount;
    }
    return title;
}

}  // namespace zova
