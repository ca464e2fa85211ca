/*
 * Turns a walk script into taps, waits and measurements on a running app's front window. readWalk
 * parses each non-blank line into a command and its words, and runWalk feeds these in order to
 * runStep, which calls the ScreenWalker for input and the WalkOutput callbacks for texts,
 * screenshots and memory. A step that returns false ends the walk, unless `try` wraps it.
 */
#include "WalkScript.hpp"

#include <cstdlib>
#include <sstream>

namespace zova::bench {
namespace {

// How long a tap waits for what it taps to show (a button that fades in after its page).
constexpr double tapPatience = 15;

std::string joined(const std::vector<std::string>& words, std::size_t from) {
    std::string text;
    for (std::size_t index = from; index < words.size(); ++index) {
        if (!text.empty()) text += ' ';
        text += words[index];
    }
    return text;
}

// A missing or unreadable word counts as 0, so a bare `wait` waits 0 seconds and `tap at 40` taps
// at x 40, y 0.
double number(const std::vector<std::string>& words, std::size_t at) {
    return at < words.size() ? std::strtod(words[at].c_str(), nullptr) : 0;
}

struct Target {
    std::string text;
    TextMatch match;
};

// `key KEY`, `text TEXT…`, `prefix TEXT…` or `last TEXT…` from `at` on: the text looked for and
// how a label matches it.
Target target(const std::vector<std::string>& words, std::size_t at, const WalkOutput& output) {
    if (at >= words.size()) return {};
    if (words[at] == "key" && at + 1 < words.size()) return {output.text(words[at + 1]), {}};
    // Any first word other than `key`, `prefix` or `last` acts like `text`: it is dropped and the
    // rest must match whole. `prefix Good morning` looks for a label that starts with "Good
    // morning". A lone `key` leaves an empty text.
    return {joined(words, at + 1), {.prefix = words[at] == "prefix", .last = words[at] == "last"}};
}

bool tap(const std::vector<std::string>& words, ScreenWalker& walker, const WalkOutput& output,
         double patience) {
    // A point needs no label, so this form neither waits nor fails.
    if (!words.empty() && words[0] == "at") {
        walker.tapPoint({number(words, 1), number(words, 2)});
        return true;
    }
    auto [text, match] = target(words, 0, output);
    // An empty text fails at once rather than using up the patience. The wait comes before the tap
    // because the label may not be shown yet.
    return !text.empty() && walker.waitFor(text, patience, match) && walker.tap(text, match);
}

void dump(const ScreenWalker& walker, const WalkOutput& output) {
    for (const auto& shown : walker.visibleTexts()) {
        std::ostringstream line;
        line << "  [" << int(shown.frame.minX()) << "," << int(shown.frame.minY()) << " "
             << int(shown.frame.width()) << "x" << int(shown.frame.height()) << "] " << shown.text;
        output.say(line.str());
    }
}

// Returns false for an unknown command or a bare `try`, as well as for a tap or waitfor that found
// nothing. Commands without a result of their own count as done.
bool runStep(const WalkStep& step, ScreenWalker& walker, const WalkOutput& output) {
    const auto& words = step.words;
    if (step.command == "wait")
        ScreenWalker::wait(number(words, 0));
    else if (step.command == "dump")
        dump(walker, output);
    else if (step.command == "shot")
        output.screenshot(joined(words, 0));
    else if (step.command == "memory")
        output.reportMemory(joined(words, 0));
    else if (step.command == "scroll")
        walker.scrollDown(number(words, 0));
    else if (step.command == "escape")
        walker.pressEscape();
    else if (step.command == "tap")
        return tap(words, walker, output, tapPatience);
    else if (step.command == "try" && !words.empty() && words[0] == "tap")
        tap({words.begin() + 1, words.end()}, walker, output, 0);
    else if (step.command == "try" && !words.empty())
        runStep({words[0], {words.begin() + 1, words.end()}, step.line}, walker, output);
    else if (step.command == "waitfor") {
        auto [text, match] = target(words, 1, output);
        return walker.waitFor(text, number(words, 0), match);
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::vector<WalkStep> readWalk(std::istream& in) {
    std::vector<WalkStep> steps;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The cut is made at the first # anywhere in the line, so a label containing # cannot be
        // written in a walk.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        WalkStep step;
        step.line = number;
        // Blank and comment-only lines give no step but still advance the number, so a reported
        // line matches the script.
        if (!(words >> step.command)) continue;
        for (std::string word; words >> word;) step.words.push_back(word);
        steps.push_back(std::move(step));
    }
    return steps;
}

bool runWalk(const std::vector<WalkStep>& steps, ScreenWalker& walker, const WalkOutput& output) {
    for (const auto& step : steps) {
        if (runStep(step, walker, output)) continue;
        output.say("the walk stopped at line " + std::to_string(step.line) + " (" + step.command + " " +
                   joined(step.words, 0) + "): nothing on screen answered it");
        // Lists what was on screen at the moment of failure, before the caller can change it.
        dump(walker, output);
        return false;
    }
    return true;
}

}  // namespace zova::bench
