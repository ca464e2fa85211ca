// The about screen's licence list: how a list file is read, and that the list the build makes
// names the packages of the libraries a program loads, each with its Debian copyright text.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Presentation/UserStories/3.About/Presenter/Pod.hpp"
#include "testsupport/RunProgram.hpp"

namespace {

using namespace zova;

TEST(LicenceList, ReadsPodsInOrderAndRejectsWhatIsNotAList) {
    struct Case {
        const char* name;
        const char* json;
        std::optional<std::vector<std::string>> titles;  // none: the list is refused
    };
    // An object entry that lacks a string title or licence costs only itself, while an element
    // that is not an object refuses the whole list. So {"title":3} beside nothing else gives an
    // empty list, and "MIT" in the same place gives none.
    const std::vector<Case> cases{
        {"two pods", R"({"pods":[{"title":"b","licence":"MIT"},{"title":"a","licence":"BSD"}]})",
         std::vector<std::string>{"b", "a"}},
        {"empty", R"({"pods":[]})", std::vector<std::string>{}},
        {"entry without a licence is skipped", R"({"pods":[{"title":"x"},{"title":"y","licence":"ISC"}]})",
         std::vector<std::string>{"y"}},
        {"title of another type is skipped", R"({"pods":[{"title":3,"licence":"ISC"}]})",
         std::vector<std::string>{}},
        {"not JSON", "pods: none", std::nullopt},
        {"no pods", R"({"licences":[]})", std::nullopt},
        {"pods not a list", R"({"pods":{}})", std::nullopt},
        {"an element not an object", R"({"pods":["MIT"]})", std::nullopt},
        {"top level a list", R"([{"title":"a","licence":"b"}])", std::nullopt},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto pods = parseLicenceList(test.json);
        ASSERT_EQ(pods.has_value(), test.titles.has_value());
        // A refused list has no titles to compare, and the assertion above has already settled
        // that the refusal was expected.
        if (!pods) continue;
        std::vector<std::string> titles;
        for (const auto& pod : *pods) titles.push_back(pod.title);
        EXPECT_EQ(titles, *test.titles);
    }
}

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string and no
// error, since there is nothing to insert into the stream.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(LicenceList, TheBuildsListCarriesTheCopyrightOfEveryLoadedLibrary) {
    // ZOVA_HOME must be set before this runs, because a path cannot be built from the null pointer
    // that getenv returns for an unset variable.
    const auto out = std::filesystem::path(std::getenv("ZOVA_HOME")) / "Licences.json";
    // The link resolves to the running test program itself, so the generator is given a binary
    // whose libraries are known here.
    const auto self = std::filesystem::read_symlink("/proc/self/exe");
    // With -P, CMake runs the generator as a script and configures no project. The -D definitions
    // have to stand before -P for the script to see them.
    const auto result =
        testsupport::runProgram(ZOVA_CMAKE, {"-DBINARY=" + self.string(), "-DOUTPUT=" + out.string(),
                                             "-DEXTRA=nlohmann-json3-dev", "-P", ZOVA_LICENCE_GENERATOR});
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    const auto pods = parseLicenceList(readFile(out));
    ASSERT_TRUE(pods);
    // This test program loads the C library and the C++ runtime; the header-only JSON library is
    // named by hand.
    for (const auto* package : {"libc6", "libstdc++6", "nlohmann-json3-dev"}) {
        SCOPED_TRACE(package);
        // A title is either the bare package name or text that ends in the name in parentheses, so
        // both "libc6" and "x (libc6)" match libc6.
        const auto pod = std::ranges::find_if(*pods, [&](const Pod& entry) {
            return entry.title == package || entry.title.ends_with(std::string("(") + package + ")");
        });
        ASSERT_NE(pod, pods->end());
        auto expected = readFile(std::filesystem::path("/usr/share/doc") / package / "copyright");
        // The list is held to the text without carriage returns, so they are taken out of the
        // installed file before comparing.
        std::erase(expected, '\r');
        // The sizes are compared as well, which shows a cut or padded text at a glance where the
        // full texts are long.
        EXPECT_EQ(pod->licence.size(), expected.size());
        EXPECT_EQ(pod->licence, expected);
    }
    // The order is by package name, not by the whole title. For "Name (abc)" the parenthesis is at
    // 5 and the size is 10, so substr(6, 3) gives "abc"; a title without a parenthesis is its own
    // key.
    EXPECT_TRUE(std::ranges::is_sorted(*pods, {}, [](const Pod& pod) {
        const auto open = pod.title.rfind('(');
        return open == std::string::npos ? pod.title
                                         : pod.title.substr(open + 1, pod.title.size() - open - 2);
    }));
}

}  // namespace
