/*
 * Tests WindowList, a linked list of windows with a head, a tail and a current node. Windows take
 * a number from nextNumber and are then appended. Lookup goes by that number and unlinking by the
 * object's address, and both can move or clear the current node, so most tests check it along with
 * the order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/window_list.h"

namespace {
// The number is free to choose, so a test can build two windows that share one.
struct FakeWindow : TaggedWindow {
    explicit FakeWindow(std::int64_t number) : number(number) {}
    std::int64_t tag() const override { return number; }
    std::int64_t number;
};

std::vector<TaggedWindow*> order(const WindowList& list) { return list.windows(); }

// Makes windows the way their creators do: count up, number, append.
struct Lists : ::testing::Test {
    WindowList list;
    // Owns the windows, while the list is given raw pointers. Declared after list, it is destroyed
    // first, so the list's own destruction must not reach into a window.
    std::vector<std::unique_ptr<FakeWindow>> made;
    FakeWindow* make()
    {
        made.push_back(std::make_unique<FakeWindow>(list.nextNumber()));
        list.appendWindow(made.back().get());
        return made.back().get();
    }
};
}  // namespace

TEST_F(Lists, StartsEmptyWithCountZero)
{
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_TRUE(list.empty());
}

TEST_F(Lists, AppendPutsTheWindowAtTheTailAndLeavesCurrentOnIt)
{
    FakeWindow* first = make();
    EXPECT_EQ(list.head(), list.tail());
    EXPECT_EQ(list.head()->window, first);
    EXPECT_EQ(list.head()->next, nullptr);
    FakeWindow* second = make();
    EXPECT_EQ(list.head()->window, first);
    EXPECT_EQ(list.head()->next, list.tail());
    EXPECT_EQ(list.tail()->window, second);
    EXPECT_EQ(list.current(), list.tail());
    // Numbering starts at 1, so the second window has 2.
    EXPECT_EQ(second->tag(), 2);
}

TEST_F(Lists, FindActiveWindowMatchesByNumberAndLeavesCurrentThere)
{
    FakeWindow* first = make();
    make();
    FakeWindow otherKindOne(1);  // a window of another kind with the same number
    WindowNode* found = list.findActiveWindow(&otherKindOne);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->window, first);
    EXPECT_EQ(list.current(), found);
}

TEST_F(Lists, FindActiveWindowWithoutMatchOrActiveChildFindsNothingAndEmptiesCurrent)
{
    make();
    FakeWindow stranger(7);
    EXPECT_EQ(list.findActiveWindow(&stranger), nullptr);
    EXPECT_EQ(list.current(), nullptr);
    // The failed lookup above has already emptied current; it is set again so that the null lookup
    // has something to clear.
    list.setCurrent(list.head());
    EXPECT_EQ(list.findActiveWindow(nullptr), nullptr);
    EXPECT_EQ(list.current(), nullptr);
}

TEST_F(Lists, UnlinkAnywhereKeepsTheOrderOfTheOthers)
{
    struct Case {
        int unlink;  // index of the window made, 0 to 3
        std::vector<int> left;
    };
    // Covers the head, two inner nodes and the tail. Unlinking 3, for instance, must move the tail
    // back to window 2 and end the chain there.
    const Case cases[] = {{0, {1, 2, 3}}, {1, {0, 2, 3}}, {2, {0, 1, 3}}, {3, {0, 1, 2}}};
    for (const Case& c : cases) {
        WindowList fresh;
        std::vector<std::unique_ptr<FakeWindow>> windows;
        for (int i = 0; i < 4; ++i) {
            windows.push_back(std::make_unique<FakeWindow>(fresh.nextNumber()));
            fresh.appendWindow(windows.back().get());
        }
        fresh.unlinkWindow(windows[c.unlink].get());
        std::vector<TaggedWindow*> expected;
        for (int i : c.left)
            expected.push_back(windows[i].get());
        EXPECT_EQ(order(fresh), expected) << "unlinked " << c.unlink;
        EXPECT_EQ(fresh.head()->window, expected.front());
        EXPECT_EQ(fresh.tail()->window, expected.back());
        EXPECT_EQ(fresh.tail()->next, nullptr);
        EXPECT_EQ(fresh.current(), nullptr);
    }
}

TEST_F(Lists, UnlinkingTheOnlyWindowEmptiesTheList)
{
    FakeWindow* only = make();
    list.unlinkWindow(only);
    EXPECT_EQ(list.head(), nullptr);
    EXPECT_EQ(list.tail(), nullptr);
    EXPECT_EQ(list.current(), nullptr);
}

TEST_F(Lists, UnlinkMatchesTheWindowItselfNotItsNumber)
{
    FakeWindow* first = make();
    // Has the number of first but is another object. findActiveWindow would match it; unlinkWindow
    // must not.
    FakeWindow sameNumber(1);
    list.unlinkWindow(&sameNumber);
    EXPECT_EQ(order(list), std::vector<TaggedWindow*>{first});
    EXPECT_EQ(list.current(), list.tail());  // nothing changed
}

TEST_F(Lists, NumbersAreNeverReusedAndDoNotWrapAt16Bits)
{
    make();
    make();
    FakeWindow* third = make();
    list.unlinkWindow(third);
    EXPECT_EQ(make()->tag(), 4);
    // Four numbers are used so far and the loop takes 40000 more, up to 40004, which is past the
    // signed 16-bit limit of 32767.
    for (int i = 0; i < 40000; ++i)
        list.nextNumber();
    EXPECT_EQ(list.nextNumber(), 40005);
}

TEST_F(Lists, AppendAfterEmptyingStartsANewHead)
{
    // A tail left over from the emptied list would get the new window linked behind it, and head
    // would stay null.
    list.unlinkWindow(make());
    FakeWindow* next = make();
    EXPECT_EQ(list.head()->window, next);
    EXPECT_EQ(list.tail()->window, next);
}
