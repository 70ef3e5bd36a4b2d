#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// Mode bits refuse nothing to root, as whom CI runs. A test of such a
// refusal starts with RUN_AS_ORDINARY_USER(): as root the test runs once
// more, alone, in this same program as the user nobody, and its outcome is
// that run's (skipped when nobody cannot reach the program); otherwise the
// test goes on as the user it is.
enum class AsNobody { NotRoot, Ran, Unreachable };

inline AsNobody rerunAsNobody()
{
    namespace fs = std::filesystem;
    if (::geteuid() != 0)
        return AsNobody::NotRoot;
    const fs::path self = fs::read_symlink("/proc/self/exe");
    for (fs::path p = self; p != p.parent_path(); p = p.parent_path())
        if ((fs::status(p).permissions() & fs::perms::others_exec) == fs::perms::none)
            return AsNobody::Unreachable;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string command = "cd / && setpriv --reuid=65534 --regid=65534 --clear-groups -- '" + self.string() +
                                "' --gtest_filter='" + info->test_suite_name() + "." + info->name() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return AsNobody::Ran;
}

#define RUN_AS_ORDINARY_USER()                                      \
    switch (rerunAsNobody()) {                                      \
    case AsNobody::NotRoot:                                         \
        break;                                                      \
    case AsNobody::Ran:                                             \
        return;                                                     \
    case AsNobody::Unreachable:                                     \
        GTEST_SKIP() << "the user nobody cannot reach this program"; \
    }
