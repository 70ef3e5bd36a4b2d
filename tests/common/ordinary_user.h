#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Mode bits refuse nothing to root, as whom CI runs. A test of such a
// refusal starts with RUN_AS_ORDINARY_USER(): as root the test runs once
// more, alone, in this same program as the user nobody, and its outcome is
// that run's; otherwise the test goes on as the user it is.
inline bool reranAsNobody()
{
    if (::geteuid() != 0)
        return false;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = "cd / && setpriv --reuid=65534 --regid=65534 --clear-groups -- '" + self +
                                "' --gtest_filter='" + info->test_suite_name() + "." + info->name() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return true;
}

#define RUN_AS_ORDINARY_USER() \
    if (reranAsNobody())       \
    return
