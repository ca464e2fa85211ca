// The article reader's model: the end of the text on screen marks the article read once and
// counts the day once; closing first counts the opening as left early; only allowed links open.
#include <gtest/gtest.h>

#include "../../Services/ContentItems/CatalogueFixture.hpp"
#include "Services/ContentItems/CardDerivations.hpp"
#include "Services/ContentItems/PlayableContent.hpp"
#include "Views/ArticleReader/ArticleReaderViewModel.hpp"

namespace zova {
namespace {

using Model = ArticleReaderViewModel;

// Records what the model asks of its surroundings. The callbacks capture the fixture, so a model
// must not be used after it is gone.
struct ArticleReaderTest : testing::CatalogueTest {
    std::vector<std::string> listened, links, events;
    std::vector<Model::Listening> days;
    int dismissals = 0;

    std::shared_ptr<Model> model() {
        auto article = card("c-article");
        // Gives the article a long id that differs from the card's "c-article"; this is the id
        // markListened is expected to receive.
        article.itemLongId = "on-sleep";
        auto content = AppDomain::playableContent(article);
        EXPECT_TRUE(content && content->asArticleItem());
        Model::Dependencies dependencies;
        dependencies.markListened = [this](const std::string& id) { listened.push_back(id); };
        dependencies.countDay = [this](const ArticleReaderItem&, Model::Listening how) {
            days.push_back(how);
        };
        dependencies.track = [this](const std::string& event, auto) { events.push_back(event); };
        dependencies.openLink = [this](const std::string& link) { links.push_back(link); };
        dependencies.dismiss = [this] { ++dismissals; };
        return Model::make(*content->asArticleItem(), MetricsFrom::home, std::move(dependencies));
    }
};

TEST_F(ArticleReaderTest, TheEndOnScreenMarksTheArticleReadAndCountsTheDayOnce) {
    auto subject = model();
    const ui::CGSize screen{390, 844};
    // The first argument is the frame of the end of the text, the second the screen size. At y 900
    // on a screen 844 high the end is out of sight, so nothing is marked.
    subject->updateReadingProgress({{0, 900}, {1, 1}}, screen);
    EXPECT_FALSE(subject->isMarkedAsRead.get()) << "the end is still below the screen";
    // 843 is just inside 844 and marks the article. The second sighting at 200 must add nothing,
    // hence single entries in days and listened below.
    subject->updateReadingProgress({{0, 843}, {1, 1}}, screen);
    subject->updateReadingProgress({{0, 200}, {1, 1}}, screen);
    EXPECT_TRUE(subject->isMarkedAsRead.get());
    EXPECT_EQ(days, std::vector<Model::Listening>{Model::Listening::completed});
    EXPECT_EQ(listened, std::vector<std::string>{"on-sleep"});
    // Closing still dismisses the screen, but the day is already counted as completed, so no
    // leftEarly follows.
    subject->close();
    EXPECT_EQ(days.size(), 1u) << "closing after the end counts nothing more";
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"article_shown", "article_close"}));
}

TEST_F(ArticleReaderTest, ALongArticleIsDrawnPageByPageAndReadOnlyAtItsRealEnd) {
    auto article = *AppDomain::playableContent(card("c-article"))->asArticleItem();
    article.body.clear();
    // The blank line makes each paragraph a block of its own, which gives two full pages and five
    // blocks more.
    for (std::size_t i = 0; i < Model::blocksPerPage * 2 + 5; ++i) article.body += "Paragraph.\n\n";
    // Only countDay is set, so the model has to get by with the other callbacks at their defaults,
    // even when it marks the article read.
    Model::Dependencies dependencies;
    dependencies.countDay = [this](const ArticleReaderItem&, Model::Listening how) { days.push_back(how); };
    Model subject(article, MetricsFrom::home, std::move(dependencies));
    const ui::CGSize screen{390, 844};
    EXPECT_EQ(subject.shownBlockCount.get(), Model::blocksPerPage);
    subject.updateReadingProgress({{0, 3000}, {1, 1}}, screen);
    EXPECT_EQ(subject.shownBlockCount.get(), Model::blocksPerPage) << "the end is far below";
    // While blocks are still held back, seeing the end shows another page instead of marking the
    // article: the count goes from one page to two, then to two pages plus the remaining five.
    for (int page = 0; page < 2; ++page) subject.updateReadingProgress({{0, 400}, {1, 1}}, screen);
    EXPECT_EQ(subject.shownBlockCount.get(), Model::blocksPerPage * 2 + 5);
    EXPECT_FALSE(subject.isMarkedAsRead.get()) << "the end of a page is not the end of the article";
    EXPECT_TRUE(days.empty());
    // The same position now counts as the real end, because no blocks are left to show.
    subject.updateReadingProgress({{0, 400}, {1, 1}}, screen);
    EXPECT_TRUE(subject.isMarkedAsRead.get());
}

TEST_F(ArticleReaderTest, ClosingBeforeTheEndCountsTheOpeningAsLeftEarly) {
    auto subject = model();
    // No progress was reported, so closing counts the day as leftEarly and markListened is never
    // called.
    subject->close();
    EXPECT_EQ(days, std::vector<Model::Listening>{Model::Listening::leftEarly});
    EXPECT_TRUE(listened.empty());
    EXPECT_FALSE(subject->isMarkedAsRead.get());
}

TEST_F(ArticleReaderTest, OnlyWebAndTheAppsOwnLinksOpen) {
    auto subject = model();
    // The first two links pass in their original order; the javascript and file schemes are
    // dropped without reaching openLink.
    for (const auto* link :
         {"https://example.org", "zova://open/item", "javascript:alert(1)", "file:///etc/passwd"})
        subject->open(link);
    EXPECT_EQ(links, (std::vector<std::string>{"https://example.org", "zova://open/item"}));
    EXPECT_FALSE(subject->markdownContent().blocks.empty()) << "the body is parsed once, at opening";
}

}  // namespace
}  // namespace zova
