/*
 * Checks a flat menu list whose nesting is told by a depth number. The first test walks the common
 * entries as they are; the others resolve them with a variant and look entries up by component. A
 * variant can change an entry's use or caption, or drop a submenu together with what it contains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/menu_table.h"

namespace {
// Returns a pointer into the caller's vector, valid only while that vector lives unchanged, or
// null when no entry has the component. The null is how a test proves that an entry is gone.
const ResolvedEntry* find(const std::vector<ResolvedEntry>& menu, std::string_view component)
{
    auto found = std::find_if(menu.begin(), menu.end(), [&](const ResolvedEntry& e) { return e.component == component; });
    return found == menu.end() ? nullptr : &*found;
}
}  // namespace

TEST(MenuTable, SixMenusInOrderWithUniqueComponents)
{
    std::vector<std::string_view> menus;
    std::set<std::string_view> components;
    for (const MenuEntry& entry : commonMenu()) {
        if (entry.depth == 0)
            menus.push_back(entry.caption);
        // insert reports false for a component already in the set. Lookups by component stop at
        // the first match, so a duplicate would hide the later entry.
        EXPECT_TRUE(components.insert(entry.component).second) << entry.component;
    }
    EXPECT_EQ(menus, (std::vector<std::string_view>{"&File", "&Edit", "&Statistics", "&Graph", "&Windows", "&Help"}));
    EXPECT_EQ(commonMenu().size(), 49u);
}

TEST(MenuTable, ItemsCarryTheirShortcutsAndHandlers)
{
    struct Case {
        const char* component;
        const char* caption;
        const char* shortcut;
        const char* handler;
    };
    const Case cases[] = {
        {"Clear", "Clear &Results Sheet", "Ctrl+R", "ClearClick"},
        {"New1", "&New", "Ctrl+N", "New1Click"},
        {"Open1", "&Open", "Ctrl+O", "Open1Click"},
        {"Save1", "&Save", "Ctrl+S", ""},
        {"Print1", "&Print", "Ctrl+P", "Print1Click"},
        {"Exit1", "E&xit", "", "Exit1Click"},
        {"Cut1", "Cu&t", "Ctrl+X", "Cut1Click"},
        {"Delete1", "&Delete", "Del", "Delete1Click"},
        {"ExponentialSmoothing1", "Exponential Smoothing", "", "Exponentialsmoothing1Click"},
        {"DiscrepencyCoefficient1", "&Discrepancy Coefficient", "", "DiscrepencyCoefficient1Click"},
        {"MultiStepValdationTest1", "MultiStep Validation Test", "", "MultiStepValdationTest1Click"},
        {"Hori1", "&Horizontal", "", "Hori1Click"},
    };
    // The empty variant names no differences, so the entries are expected with their common texts.
    const auto menu = resolveMenu(MenuVariant{});
    for (const Case& c : cases) {
        const ResolvedEntry* entry = find(menu, c.component);
        ASSERT_NE(entry, nullptr) << c.component;
        EXPECT_EQ(entry->caption, c.caption);
        EXPECT_EQ(entry->shortcut, c.shortcut);
        EXPECT_EQ(entry->handler, c.handler);
    }
}

TEST(MenuTable, SubmenusAndSeparatorsAreMarked)
{
    const auto menu = resolveMenu(MenuVariant{});
    for (const char* submenu : {"File1", "Smoothing1", "AmplitudeEstimation1", "Tests1", "Tile1"})
        EXPECT_TRUE(find(menu, submenu)->hasItems) << submenu;
    EXPECT_TRUE(find(menu, "N4")->separator());
    EXPECT_EQ(find(menu, "N4")->depth, 2);
    EXPECT_FALSE(find(menu, "Moments1")->hasItems);
}

TEST(MenuTable, KindsApplyTheirDifferences)
{
    struct Case {
        const MenuVariant& variant;
        const char* component;
        ItemUse use;
    };
    // One component can differ by kind: Save1 is Own on the worksheet but Disabled on the results
    // sheet, and Cut1 is OwnWhileActive on the one and Hub on the other.
    const Case cases[] = {
        {worksheetMenu(), "Save1", ItemUse::Own},
        {worksheetMenu(), "Cut1", ItemUse::OwnWhileActive},
        {worksheetMenu(), "PasteSpecial1", ItemUse::NoCommand},
        {worksheetMenu(), "Moments1", ItemUse::Hub},
        {resultsSheetMenu(), "Save1", ItemUse::Disabled},
        {resultsSheetMenu(), "Close1", ItemUse::Disabled},
        {resultsSheetMenu(), "Cut1", ItemUse::Hub},
        {stepperMenu(), "Copy1", ItemUse::NoCommand},
        {stepperMenu(), "Print1", ItemUse::Disabled},
        {stepperMenu(), "Exit1", ItemUse::Hub},
    };
    for (const Case& c : cases) {
        const auto menu = resolveMenu(c.variant);
        ASSERT_NE(find(menu, c.component), nullptr) << c.component;
        EXPECT_EQ(find(menu, c.component)->use, c.use) << c.component;
    }
}

TEST(MenuTable, AMissingSubmenuTakesItsItemsAlongAndACaptionCanChange)
{
    const auto stepper = resolveMenu(stepperMenu());
    EXPECT_EQ(find(stepper, "AmplitudeEstimation1"), nullptr);
    // These two entries go with their submenu, while DiscrepencyCoefficient1 stays.
    EXPECT_EQ(find(stepper, "ConstantAmplitudeEstimation1"), nullptr);
    EXPECT_EQ(find(stepper, "EstimationofTrendinAmplitude1"), nullptr);
    EXPECT_NE(find(stepper, "DiscrepencyCoefficient1"), nullptr);

    const MenuVariant renamed{{{"AmplitudeEstimation1", ItemUse::NoCommand, "Amplitude Estimation"}}};
    // The temporary vector lasts until the comparison ends, so the pointer into it still holds
    // here.
    EXPECT_EQ(find(resolveMenu(renamed), "AmplitudeEstimation1")->caption, "Amplitude Estimation");
}
