#pragma once

namespace zova {

class Locator;

// Registers the stores the catalogue and its screens share (favourites, recent, rated and new
// items, today's practice, recommendations, the new-content clock): one instance of each for
// the process, made on first request, so every holder sees the same values.
void registerContentStoreAnswers(Locator& locator);

}  // namespace zova
