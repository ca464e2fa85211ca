// The overview's quote of the day: a remembered image is shown and shared at once, a fetched one
// once it came, and a failed fetch says why on the share button, which then shares nothing.
#include <gtest/gtest.h>

#include "Core/Constants/StringLocalization.hpp"

#include "../../../../../SharedElements/Views/KitFixture.hpp"
#include "Presentation/SharedElements/Views/BottomButton/BottomButton.hpp"
#include "Presentation/UserStories/15.MeditationOverview/Controller/Children/Quote/MeditationOverviewQuoteViewController.hpp"
#include "ui/UILabel.hpp"

namespace zova {
namespace {

using kittest::KitFixture;

// Runs the quote controller against a scripted post service and records which address its share
// action hands out. Each case sets what the service remembers and what a fetch returns, loads the
// view, then shares. The number of fetches shows whether memory was enough, and the shared address
// shows which image the controller ended up with.
const foundation::URL image = *foundation::URL::make("https://cdn.example.org/quote.png");

// Answers a fetch before fetchPost returns, so no test has to wait for one. Unless told otherwise
// it remembers nothing and fails.
struct Quotes final : IInstaService {
    std::optional<foundation::URL> cached;
    std::expected<InstaPost, foundation::Error> fetched = std::unexpected(foundation::Error{});
    int fetches = 0;
    std::optional<foundation::URL> cachedPostURL() const override { return cached; }
    void fetchPost(Completion completion) override {
        ++fetches;
        completion(fetched);
    }
};

TEST(QuoteOfTheDay, TheImageComesFromMemoryOrAFetchAndAFailureIsSaid) {
    const foundation::Error offline{"default", 999, "The quote of the day could not be loaded.", {}};
    struct Case {
        const char* name;
        std::optional<foundation::URL> cached;
        std::expected<InstaPost, foundation::Error> fetched;
        int fetches;
        std::optional<foundation::URL> shared;
    };
    // The remembered case has a failing fetch as well, so its image can have come from memory
    // alone.
    const Case cases[] = {
        {"remembered", image, std::unexpected(offline), 0, image},
        {"fetched", std::nullopt, InstaPost{image, ""}, 1, image},
        {"not to be had", std::nullopt, std::unexpected(offline), 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KitFixture kit;
        auto quotes = std::make_shared<Quotes>();
        quotes->cached = c.cached;
        quotes->fetched = c.fetched;
        // Stays empty unless the share callback runs, which is how sharing nothing is told apart.
        std::optional<foundation::URL> shared;
        auto quote = std::make_shared<MeditationOverviewQuoteViewController>(
            quotes, [&shared](const foundation::URL& url) { shared = url; });
        // Asking for the view loads it, so the service must be set up by now.
        kit.root()->addSubview(quote->view());
        kit.settle();
        EXPECT_EQ(quotes->fetches, c.fetches);
        quote->shareQuote();
        EXPECT_EQ(shared, c.shared);
        if (!c.shared) {
            // Compared with the localized text, not with the description carried by the error.
            EXPECT_EQ(quote->shareButton()->titleLabel()->text(), localized("errors_connectionIssue"));
        }
    }
}

}  // namespace
}  // namespace zova
