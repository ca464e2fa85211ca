#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "ScreenWalker.hpp"

namespace zova::bench {

// What the walk reads texts from, and where it writes what it measured and what it saw.
struct WalkOutput {
    std::function<std::string(const std::string& key)> text;  // a text key in the app's language
    std::function<void(const std::string& label)> reportMemory;
    std::function<void(const std::string& name)> screenshot;
    std::function<void(const std::string& line)> say;
};

// One line of a walk: a command and its words, e.g. `tap key button_getstarted`.
struct WalkStep {
    std::string command;
    std::vector<std::string> words;
    int line = 0;
};

// Reads a walk: one command a line, `#` starts a comment.
std::vector<WalkStep> readWalk(std::istream& in);

// Runs the steps on the screen; false (with the failing line said) when a required step found
// nothing to do. Commands:
//   wait SECONDS · dump · shot NAME · memory LABEL
//   tap key KEY | tap text TEXT… | tap prefix TEXT… | tap last TEXT… | tap at X Y
//   (a tap waits for what it taps to show; `try …` runs any step
//   and goes on whatever it found; `try tap …` does not wait) · waitfor SECONDS key KEY | waitfor SECONDS
//   text TEXT… (and the other forms of tap's) scroll POINTS · escape
bool runWalk(const std::vector<WalkStep>& steps, ScreenWalker& walker, const WalkOutput& output);

}  // namespace zova::bench
