/*
 * Checks that no user ID is reported at first, that one set is read back, and that an empty string
 * clears it.
 */
#include <gtest/gtest.h>

#include "cloud/Analytics.hpp"

namespace {

TEST(CloudAnalyticsTest, TheUserIDIsKeptUntilCleared) {
    EXPECT_FALSE(cloud::Analytics::userID());
    cloud::Analytics::setUserID("uid-1");
    EXPECT_EQ(cloud::Analytics::userID(), "uid-1");
    cloud::Analytics::setUserID(std::string());
    EXPECT_FALSE(cloud::Analytics::userID()) << "an empty id clears it";
}

}  // namespace
