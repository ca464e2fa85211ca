/*
 * Covers how a response body becomes JSON or an error, how string parameters become form fields,
 * how JSON is printed with an inset, and how a bare message becomes an error. Responses pass
 * through a helper that turns the callback of RequestManager::handle into a return value, so a
 * test can look at the value and the error side by side. One table of malformed byte sequences
 * feeds both the quoting check and the form field check, which holds the two to the same idea of
 * UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Services/RequestManager/JSONPrettyPrinting.hpp"
#include "Services/RequestManager/MessageError.hpp"
#include "Services/RequestManager/RequestManager.hpp"

namespace zova {
namespace {

using foundation::QualityOfService;

struct Handled {
    std::optional<foundation::JSONValue> value;
    std::optional<foundation::Error> error;
};

// The callback writes into a local that is read right after the call, so this helper relies on
// RequestManager::handle calling back before it returns.
Handled handle(const RequestManager::DataResponse& response) {
    Handled handled;
    RequestManager::handle(
        response, [&](std::optional<foundation::JSONValue> value, std::optional<foundation::Error> error) {
            handled.value = std::move(value);
            handled.error = std::move(error);
        });
    return handled;
}

TEST(RequestManager, PicksTheQueueOfEachQualityOfService) {
    RequestManager manager;
    EXPECT_EQ(manager.queue(QualityOfService::userInteractive)->label(),
              "com.lumenor.userInteractiveRequestQueue");
    EXPECT_EQ(manager.queue(QualityOfService::userInitiated)->label(),
              "com.lumenor.userInitiatedRequestQueue");
    EXPECT_EQ(manager.queue(QualityOfService::utility)->label(), "com.lumenor.utilityRequestQueue");
    EXPECT_EQ(manager.queue(QualityOfService::background)->label(), "com.lumenor.backgroundRequestQueue");
    // Compares the queues themselves, not their labels: the default class shares the userInitiated
    // queue instead of having a twin with the same label.
    EXPECT_EQ(manager.queue(QualityOfService::defaultQoS), manager.queue(QualityOfService::userInitiated));
    EXPECT_EQ(manager.queue(QualityOfService::utility)->attributes(),
              foundation::DispatchQueue::Attributes::concurrent);
}

TEST(RequestManager, ParsesBodiesAndExplainsThoseThatAreNotJSON) {
    auto good = handle(foundation::dataFromString(R"({"ok":true})"));
    ASSERT_TRUE(good.value);
    EXPECT_EQ((*good.value)["ok"], foundation::JSONValue(true));
    EXPECT_FALSE(good.error);

    auto text = handle(foundation::dataFromString("<html>oops</html>"));
    EXPECT_FALSE(text.value);
    ASSERT_TRUE(text.error);
    EXPECT_EQ(text.error->domain, "default");
    EXPECT_EQ(text.error->code, 999);
    EXPECT_TRUE(text.error->localizedDescription.starts_with("Error while decoding response: "));
    EXPECT_TRUE(text.error->localizedDescription.ends_with("\nfrom: <html>oops</html>"));

    // The byte 0xff cannot occur in UTF-8, so this body has no text to show. The error keeps its
    // usual prefix and leaves out the quoted part.
    auto binary = handle(foundation::Data{0xff, 0xfe, 0x00});
    ASSERT_TRUE(binary.error);
    EXPECT_TRUE(binary.error->localizedDescription.starts_with("Error while decoding response: "));
    EXPECT_EQ(binary.error->localizedDescription.find("\nfrom: "), std::string::npos);

    // A large body is quoted only in part.
    auto large = handle(foundation::dataFromString(std::string(10000, 'x')));
    ASSERT_TRUE(large.error);
    const auto& description = large.error->localizedDescription;
    // The suffix check below would also pass for a longer run of x, so this bound is what proves
    // that the 10000 byte body was cut.
    EXPECT_LT(description.size(), 400u);
    EXPECT_TRUE(description.ends_with(std::string(RequestManager::kBodyExcerptLength, 'x') + "…"));
}

// Byte sequences that look like UTF-8 to a check of lead and continuation bits only.
const std::vector<std::pair<std::string, std::string>>& notUTF8() {
    // Each sequence is built from a C string, which ends at the first zero byte. None of these
    // holds one; a case that does would need an explicit length.
    static const std::vector<std::pair<std::string, std::string>> cases{
        {"overlong NUL", "\xC0\x80"},    {"overlong slash", "\xE0\x80\xAF"},
        {"surrogate", "\xED\xA0\x80"},   {"beyond U+10FFFF", "\xF4\x90\x80\x80"},
        {"lead F5", "\xF5\x80\x80\x80"}, {"lead F7", "\xF7\xBF\xBF\xBF"},
    };
    return cases;
}

TEST(RequestManager, NeverQuotesOrSendsWhatIsNotUTF8) {
    for (const auto& [name, bytes] : notUTF8()) {
        // Valid ASCII surrounds the bad bytes, so looking at just the start or the end of the body
        // would not find them.
        auto handled = handle(foundation::dataFromString("<p>" + bytes + "</p>"));
        ASSERT_TRUE(handled.error) << name;
        EXPECT_EQ(handled.error->localizedDescription.find("\nfrom: "), std::string::npos) << name;

        MultipartFormData form;
        // The leading "a" is valid by itself. An empty form therefore shows that the field is
        // dropped whole, not trimmed to its valid part.
        RequestManager::append({{"field", "a" + bytes}}, form);
        EXPECT_TRUE(form.parts().empty()) << name;
    }
}

TEST(RequestManager, HandsTransportFailuresOnUnchanged) {
    const foundation::Error failure{"NSURLErrorDomain", -1009, "offline", {}};
    // An unexpected response stands for a request that failed before there was a body to decode,
    // so its error must not gain the decoding prefix.
    auto handled = handle(std::unexpected(failure));
    EXPECT_FALSE(handled.value);
    EXPECT_EQ(handled.error, failure);
}

TEST(RequestManager, AddsStringParametersAsFormFields) {
    MultipartFormData form;
    // Three fields go in and two come out: an empty value still makes a part, while the value that
    // is not UTF-8 is skipped without holding up the others.
    RequestManager::append({{"empty", ""}, {"name", "Zoë"}, {"broken", std::string("\xff", 1)}}, form);
    ASSERT_EQ(form.parts().size(), 2u);
    EXPECT_EQ(form.parts()[0].name, "empty");
    EXPECT_TRUE(form.parts()[0].data.empty());
    EXPECT_FALSE(form.parts()[0].fileName);
    EXPECT_FALSE(form.parts()[0].mimeType);
    EXPECT_EQ(foundation::stringFromData(form.parts()[1].data), "Zoë");
}

TEST(JSONPrettyPrinting, InsetsEveryLine) {
    const auto data = foundation::dataFromString(R"({"a":[1,2]})");
    auto plain = prettyPrintedJSONString(data, "");
    ASSERT_TRUE(plain);
    EXPECT_EQ(**plain, *foundation::JSONValue::parse(R"({"a":[1,2]})")->serialized({.prettyPrinted = true}));
    auto inset = prettyPrintedJSONString(data, "> ");
    ASSERT_TRUE(inset);
    std::string expected = "> " + **plain;
    // The first line already has its inset, so one is added after each newline. Searching on from
    // at + 1 lands on the inset just added, which holds no newline, so the loop moves forward and
    // ends.
    for (std::size_t at = expected.find('\n'); at != std::string::npos; at = expected.find('\n', at + 1)) {
        expected.insert(at + 1, "> ");
    }
    EXPECT_EQ(**inset, expected);
    EXPECT_FALSE(prettyPrintedJSONString(foundation::dataFromString("{"), ""));
}

TEST(MessageError, CarriesOnlyItsText) {
    auto error = makeMessageError("Something failed");
    EXPECT_EQ(error.domain, "default");
    EXPECT_EQ(error.code, 999);
    EXPECT_EQ(error.localizedDescription, "Something failed");
    EXPECT_EQ(error.userInfo.at("NSLocalizedDescription"), "Something failed");
}

}  // namespace
}  // namespace zova
