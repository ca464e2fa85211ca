#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "cloud/backend/SqliteDatabase.hpp"

using namespace cloud::backend;

// Text parameters keep the difference between an empty text and no value: queries that
// compare with '' (an empty filter, an unnamed field) must match stored empty texts.
TEST(SqliteStatement, EmptyTextBindsAsEmptyTextAndNulloptAsNull) {
    const auto path = std::filesystem::path(std::getenv("ZOVA_HOME")) / "bind.sqlite";
    auto database = SqliteDatabase::open(path);
    ASSERT_TRUE(database.has_value());
    ASSERT_TRUE((*database)->executeScript("CREATE TABLE t (v TEXT);").has_value());

    auto insert = (*database)->prepare("INSERT INTO t (v) VALUES (?1)");
    ASSERT_TRUE(insert.has_value());
    ASSERT_TRUE(insert->bind(1, std::string_view{}).run().has_value());
    insert->reset();
    ASSERT_TRUE(insert->bind(1, std::optional<std::string>{}).run().has_value());

    auto count = (*database)->prepare(
        "SELECT (SELECT count(*) FROM t WHERE v = ?1), (SELECT count(*) FROM t WHERE v IS NULL)");
    ASSERT_TRUE(count.has_value());
    count->bind(1, std::string_view{});
    ASSERT_EQ(count->step(), true);
    EXPECT_EQ(count->columnInt64(0), 1);
    EXPECT_EQ(count->columnInt64(1), 1);
}
