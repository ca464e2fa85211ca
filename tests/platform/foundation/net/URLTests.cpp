/*
 * Checks how URL text is split, edited, resolved and escaped, using small inputs with hand-written
 * results. URL::make returns an optional, so tables of good text assert it before reading the
 * components, while the table of bad text expects it to be empty. URLComponents is the editable
 * side: its fields are set first, then string() or url() assembles them, and url() comes back
 * empty when the parts would not read back as the same URL. The tests share no state.
 */
#include "foundation/URL.hpp"
#include "foundation/URLComponents.hpp"
#include "foundation/URLEncoding.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

using foundation::URL;
using foundation::URLComponents;
using foundation::URLQueryItem;

namespace {

// The optionals keep absent apart from present but empty: file with three slashes has host "",
// mailto has no host, and a bare trailing ? gives query "" instead of nothing. Scheme and path
// need no such split; a relative reference reports scheme "".
struct ParseCase {
    const char* text;
    const char* scheme;
    std::optional<std::string> host;
    std::optional<int> port;
    const char* path;
    std::optional<std::string> query;
    std::optional<std::string> fragment;
};

TEST(URLTest, ParsesComponentsAndKeepsTheOriginalString) {
    const ParseCase cases[] = {
        {"https://api.example.org/api/cards?locale=en", "https", "api.example.org", std::nullopt,
         "/api/cards", "locale=en", std::nullopt},
        {"http://127.0.0.1:8080", "http", "127.0.0.1", 8080, "", std::nullopt, std::nullopt},
        {"http://user:pw@h/a%20b/c?x#frag", "http", "h", std::nullopt, "/a b/c", "x", "frag"},
        {"http://[::1]:99/x", "http", "::1", 99, "/x", std::nullopt, std::nullopt},
        {"file:///tmp/a%23b.txt", "file", "", std::nullopt, "/tmp/a#b.txt", std::nullopt, std::nullopt},
        {"mailto:someone@example.org", "mailto", std::nullopt, std::nullopt, "someone@example.org",
         std::nullopt, std::nullopt},
        {"images/a.png", "", std::nullopt, std::nullopt, "images/a.png", std::nullopt, std::nullopt},
        {"zova-resource:///catalogue/cards.json", "zova-resource", "", std::nullopt, "/catalogue/cards.json",
         std::nullopt, std::nullopt},
        {"https://h/?", "https", "h", std::nullopt, "/", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = URL::make(c.text);
        ASSERT_TRUE(url);
        // The text is stored as given even though path() decodes: a%20b reads as "a b" below,
        // while the escape is still in absoluteString().
        EXPECT_EQ(url->absoluteString(), c.text);
        EXPECT_EQ(url->scheme(), c.scheme);
        // The host is stripped of its surroundings: user:pw@ is left out and [::1] loses its
        // brackets.
        EXPECT_EQ(url->host(), c.host);
        EXPECT_EQ(url->port(), c.port);
        EXPECT_EQ(url->path(), c.path);
        EXPECT_EQ(url->query(), c.query);
        EXPECT_EQ(url->fragment(), c.fragment);
    }
}

// The rows cover cut-off or non-hex escapes (%4, %zz), ports that are negative, non-numeric or
// above 65535, schemes that are empty or start with a digit, an unclosed bracket, a second #, and
// raw characters that must be escaped, é included.
TEST(URLTest, RejectsInvalidText) {
    for (const char* text : {"", "http://a b/", "https://h/%zz", "https://h/%4", "http://h:99999/",
                             "http://h:-1/", "1http://h/", ":nothing", "http://h/\"q\"", "http://h/é",
                             "http://[::1/", "http://h/a#b#c", "http://h/{x}", "http://h:8o/"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(URL::make(text));
    }
}

TEST(URLTest, PathComponentsAndExtensions) {
    const auto url = *URL::make("https://cdn.example.org/media/My%20Track.mp3?sig=1");
    EXPECT_EQ(url.lastPathComponent(), "My Track.mp3");
    EXPECT_EQ(url.pathExtension(), "mp3");
    // Path edits work on the encoded text and leave the query in place, so %20 survives and ?sig=1
    // stays behind the shortened path.
    EXPECT_EQ(url.deletingPathExtension().absoluteString(), "https://cdn.example.org/media/My%20Track?sig=1");
    EXPECT_EQ(url.deletingLastPathComponent().absoluteString(), "https://cdn.example.org/media/?sig=1");
    // The leading slash counts as a component of its own, and the names come decoded.
    EXPECT_EQ(url.pathComponents(), (std::vector<std::string>{"/", "media", "My Track.mp3"}));

    const auto base = *URL::make("https://h/dir/");
    EXPECT_EQ(base.lastPathComponent(), "dir");
    // The argument is raw text. An unescaped # would start a fragment and cut the name short, so
    // it becomes %23.
    EXPECT_EQ(base.appendingPathComponent("a b#c.json").absoluteString(), "https://h/dir/a%20b%23c.json");
    // The extension goes before the trailing slash, so dir/ becomes dir.d/ and still reads as a
    // folder.
    EXPECT_EQ(base.appendingPathExtension("d").absoluteString(), "https://h/dir.d/");
    EXPECT_EQ(URL::make("https://h")->appendingPathComponent("x").absoluteString(), "https://h/x");
    // Unlike #, a slash in the argument stays a separator and adds two components.
    EXPECT_EQ(URL::make("https://h/a")->appendingPathComponent("b/c").absoluteString(), "https://h/a/b/c");
    EXPECT_EQ(URL::make("https://h/")->lastPathComponent(), "/");
    EXPECT_EQ(URL::make("https://h")->lastPathComponent(), "");
    // A leading dot marks a hidden name, not an extension.
    EXPECT_EQ(URL::make("https://h/.profile")->pathExtension(), "");
    EXPECT_EQ(URL::make("https://h/")->deletingLastPathComponent().absoluteString(), "https://h/");
}

TEST(URLTest, FileURLsRoundTripAwkwardPaths) {
    const auto url = URL::fileURL("/tmp/a dir/50% #1?.txt");
    EXPECT_TRUE(url.isFileURL());
    // fileURL takes a plain path, so a literal % must turn into %25; otherwise decoding in
    // filePath() would misread "50% ".
    EXPECT_EQ(url.absoluteString(), "file:///tmp/a%20dir/50%25%20%231%3F.txt");
    EXPECT_EQ(url.filePath(), std::filesystem::path("/tmp/a dir/50% #1?.txt"));
    EXPECT_EQ(url.lastPathComponent(), "50% #1?.txt");
    EXPECT_EQ(*URL::make(url.absoluteString()), url);
    EXPECT_TRUE(URL::fileURL("relative.txt").filePath().is_absolute());
    EXPECT_FALSE(URL::make("https://h/x")->isFileURL());
    // The scheme test ignores case, although equality does not.
    EXPECT_TRUE(URL::make("FILE:///x")->isFileURL());
}

TEST(URLTest, EqualityAndHashFollowTheString) {
    std::unordered_set<URL> set{*URL::make("https://h/a"), *URL::make("https://h/a"),
                                *URL::make("https://h/b")};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_NE(*URL::make("https://h/a"), *URL::make("HTTPS://h/a"));
}

TEST(URLTest, ResolvesReferencesAgainstABase) {
    // The last segment of this base is "d;p". A relative path replaces it, ?y keeps it and swaps
    // the query, #s keeps both, and surplus ../ steps stop at the root.
    const auto base = *URL::make("http://a/b/c/d;p?q");
    const std::pair<const char*, const char*> cases[] = {
        {"g", "http://a/b/c/g"},        {"./g", "http://a/b/c/g"},  {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},           {"//g", "http://g"},        {"?y", "http://a/b/c/d;p?y"},
        {"#s", "http://a/b/c/d;p?q#s"}, {"../g", "http://a/b/g"},   {"../../../g", "http://a/g"},
        {"https://x/y", "https://x/y"}, {"", "http://a/b/c/d;p?q"}, {"g;x=1/../y", "http://a/b/c/y"},
    };
    for (const auto& [reference, expected] : cases) {
        SCOPED_TRACE(reference);
        const auto resolved = URL::make(reference, base);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->absoluteString(), expected);
    }
}

TEST(URLEncodingTest, EncodesPerComponentAndDecodesStrictly) {
    using foundation::URLCharacterSet;
    // The set decides what is escaped: @ would end user info in a host, and a slash is kept in a
    // whole path but escaped inside a single segment.
    EXPECT_EQ(foundation::addingPercentEncoding("a@b.c", URLCharacterSet::host), "a%40b.c");
    EXPECT_EQ(foundation::addingPercentEncoding("line\nbreak é", URLCharacterSet::host),
              "line%0Abreak%20%C3%A9");
    EXPECT_EQ(foundation::addingPercentEncoding("a/b c", URLCharacterSet::path), "a/b%20c");
    EXPECT_EQ(foundation::addingPercentEncoding("a/b", URLCharacterSet::pathSegment), "a%2Fb");
    EXPECT_EQ(foundation::removingPercentEncoding("a%20b%C3%A9"), "a b\xC3\xA9");
    // Decoding is all or nothing: one bad escape empties the result instead of passing through as
    // text.
    EXPECT_FALSE(foundation::removingPercentEncoding("50%"));
    EXPECT_FALSE(foundation::removingPercentEncoding("%zz"));
    EXPECT_FALSE(foundation::removingPercentEncoding("%FF"));  // not UTF-8
}

TEST(URLComponentsTest, BuildsAnEncodedQuery) {
    URLComponents components;
    components.scheme = "https";
    components.host = "api.example.org";
    components.path = "/api/cards";
    // Values go in raw. The &, = and + inside them are escaped so they cannot be taken for
    // separators or a space, and an item without a value gets no equals sign.
    components.setQueryItems(
        std::vector<URLQueryItem>{{"locale", "en"}, {"q", "a b&c=d+e"}, {"flag", std::nullopt}});
    EXPECT_EQ(components.string(), "https://api.example.org/api/cards?locale=en&q=a%20b%26c%3Dd%2Be&flag");
    const auto url = components.url();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->query(), "locale=en&q=a%20b%26c%3Dd%2Be&flag");
    EXPECT_EQ(URLComponents(*url).queryItems(), components.queryItems());
}

TEST(URLComponentsTest, ReadsQueryItemsAndRebuilds) {
    auto components =
        URLComponents::make("zova://open?link=https%3A%2F%2Fx%2Fy&mode=resetPassword&oobCode=a+b&empty=");
    ASSERT_TRUE(components);
    const auto items = components->queryItems();
    ASSERT_TRUE(items);
    // A literal + stays a plus here, and "empty=" yields "" where a bare name would yield no
    // value.
    EXPECT_EQ(*items,
              (std::vector<URLQueryItem>{
                  {"link", "https://x/y"}, {"mode", "resetPassword"}, {"oobCode", "a+b"}, {"empty", ""}}));
    components->scheme = "https";
    components->port = 8443;
    // Changing other fields must not re-encode the query: oobCode=a+b keeps its raw plus.
    EXPECT_EQ(components->url()->absoluteString(),
              "https://open:8443?link=https%3A%2F%2Fx%2Fy&mode=resetPassword&oobCode=a+b&empty=");
    // No question mark means no list; a question mark with nothing after it means an empty list.
    EXPECT_EQ(URLComponents::make("https://h")->queryItems(), std::nullopt);
    EXPECT_EQ(URLComponents::make("https://h?")->queryItems(), std::vector<URLQueryItem>{});
}

TEST(URLComponentsTest, RefusesPartsThatCannotFormAURL) {
    URLComponents components;
    components.host = "h";
    components.path = "relative";
    // With a host, "relative" would run on from "h" and change the host name.
    EXPECT_FALSE(components.url());
    URLComponents noHost;
    noHost.path = "//looks-like-authority";
    // Without a host, a path starting with two slashes would be parsed back as one.
    EXPECT_FALSE(noHost.url());
}

}  // namespace
