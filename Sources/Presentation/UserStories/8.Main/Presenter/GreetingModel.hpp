#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zova {

// What the greeting header shows: the greeting of the hour, the user's name (when known),
// whether the gift button shows, and the two taps.
struct GreetingModel {
    std::string greeting;
    std::optional<std::string> name;
    bool showsGiftButton = false;
    // The invitation shown without a name, and whether a real account is signed in (then the
    // invitation asks nothing).
    std::string invitation;
    bool signedInWithAccount = false;
    std::function<void()> onTextTap;
    std::function<void()> onGiftTap;
};

// The two lines of the greeting title.
struct GreetingTitle {
    // The greeting with a comma, then a line break.
    std::string firstLine;
    // The first word of the name with "!", or the invitation to get to know each other.
    std::string secondLine;
    // Whether tapping the title asks the user to sign in.
    bool isActionNeeded = false;
};

// The text key of the greeting for an hour of the day (0-23): night until 5, morning until 11,
// afternoon until 17, evening after.
std::string_view greetingKey(int hour);

// The name as the greeting shows it: its first word (runs of spaces count as one break), or
// none for a missing or blank name.
std::optional<std::string> greetingName(const std::optional<std::string>& name);

// The title for a greeting and a name; without a name the invitation asks for a sign-in only
// while nobody (or an anonymous user) is signed in.
GreetingTitle greetingTitle(const std::string& greeting, const std::optional<std::string>& name,
                            bool signedInWithAccount, const std::string& invitation);

}  // namespace zova
