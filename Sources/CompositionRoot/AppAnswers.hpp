#pragma once

namespace zova {

class Locator;

// Where the developers' traces of the debug log go besides nowhere.
enum class TraceEcho {
    quiet,          // the terminal stays quiet (the default)
    standardError,  // `zova --verbose`
};

// What of the launch the answers depend on.
struct AppAnswerOptions {
    TraceEcho traces = TraceEcho::quiet;
};

// Registers every answer of the app with `locator`: which concrete type serves each request
// and with which lifetime. The app calls it once at start-up, before anything resolves; tests
// of the app's wiring call it too. A new service adds its one registration line here.
void registerAppAnswers(Locator& locator, AppAnswerOptions options = {});

}  // namespace zova
