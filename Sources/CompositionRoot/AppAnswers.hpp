#pragma once

namespace zova {

class Locator;

// Registers every answer of the app with `locator`: which concrete type serves each request
// and with which lifetime. The app calls it once at start-up, before anything resolves; tests
// of the app's wiring call it too. A new service adds its one registration line here.
void registerAppAnswers(Locator& locator);

}  // namespace zova
