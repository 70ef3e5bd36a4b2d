/*
 * Exercises the lists behind the variable picker dialogs: which keys are offered, how marked
 * entries move between the available and selected lists, and how picked keys are found again in
 * the open worksheets. A key joins a column's name, its sheet number and its column title, as in
 * b.W1.B, so it stops matching once the column is renamed or the sheet closed. A move acts on the
 * entries whose selected flag is set, and it also settles whether OK and the available list are
 * enabled.
 */
#include <gtest/gtest.h>

#include "../common/fake_workbench.h"
#include "common/message_boxes.h"
#include "worksheet/variable_picker.h"

namespace {
using Keys = std::vector<std::string>;

// Drops the selected flags, so a comparison covers keys and their order only; marks need a check
// of their own.
Keys keysOf(const std::vector<PickerEntry>& list)
{
    Keys keys;
    for (const PickerEntry& e : list)
        keys.push_back(e.key);
    return keys;
}

// Entries start unmarked, and the enabled flags keep the defaults of PickerLists because no
// variant's rule has been applied yet.
PickerLists listsOf(Keys available, Keys selected = {})
{
    PickerLists lists;
    for (auto& k : available)
        lists.available.push_back({k, false});
    for (auto& k : selected)
        lists.selected.push_back({k, false});
    return lists;
}

// Only adds marks and clears none. Rows must lie inside the list, as the index is not checked.
void choose(std::vector<PickerEntry>& list, std::initializer_list<std::size_t> rows)
{
    for (std::size_t r : rows)
        list[r].selected = true;
}
}  // namespace

TEST(PickerVariants, OneRowPerDialogClass)
{
    EXPECT_EQ(pickerVariants().size(), 16u);
    EXPECT_EQ(pickerVariant("TDiscCo").caption, "Dicsrepancy Coefficient");
    EXPECT_EQ(pickerVariant("TForm5").okRule, OkRule::Unchanged);
    EXPECT_FALSE(pickerVariant("TMSVTest").closesOnDeactivation);
    EXPECT_TRUE(pickerVariant("TGraphD").hidesNeutralPanelOnDeactivation);
    EXPECT_THROW(pickerVariant("TNoSuch"), std::out_of_range);
}

TEST(AvailableList, NamedColumnsInWorksheetAndColumnOrderIncludingThePastLastColumn)
{
    FakeWorkbench bench;
    GridStore& one = bench.addWorksheet();
    FakeWorkbench::setVariable(one, 2, "b", {"1"});
    FakeWorkbench::setVariable(one, 4, "d", {"1"});
    // The column past the last shown one has no title cell.
    FakeWorkbench::setVariable(one, one.columnCount(), "edge", {});
    GridStore& two = bench.addWorksheet();
    FakeWorkbench::setVariable(two, 1, "a", {"1"});
    // Sheet order comes before column order, so "a" of sheet 2 is last although it sorts first by
    // name. The unnamed columns 1 and 3 give no entry. "edge" sits at index columnCount(), so its
    // empty title leaves a key that ends in a dot.
    EXPECT_EQ(availableKeys(bench), (Keys{"b.W1.B", "d.W1.D", "edge.W1.", "a.W2.A"}));
}

TEST(AvailableList, NoWorksheetLeavesBothListsEmptyAndOkDisabled)
{
    FakeWorkbench bench;
    PickerLists lists = newPickerLists(pickerVariant("TAutocorrelation"), availableKeys(bench));
    EXPECT_TRUE(lists.available.empty());
    EXPECT_FALSE(lists.okEnabled);
    // This variant has OkRule::Unchanged, so OK is enabled even with nothing to pick.
    EXPECT_TRUE(newPickerLists(pickerVariant("TForm5"), availableKeys(bench)).okEnabled);
}

TEST(Moves, SelectedEntriesGoToTheEndInOrderAndBackToTheEnd)
{
    const PickerVariant& v = pickerVariant("TAutocorrelation");
    PickerLists lists = listsOf({"a", "b", "c", "d", "e"});
    choose(lists.available, {1, 3});
    moveToSelected(v, lists);
    EXPECT_EQ(keysOf(lists.selected), (Keys{"b", "d"}));
    EXPECT_EQ(keysOf(lists.available), (Keys{"a", "c", "e"}));
    EXPECT_TRUE(lists.okEnabled);
    // Row 0 of the selected list is "b". It returns behind "e", not to its old place between "a"
    // and "c".
    choose(lists.selected, {0});
    moveToAvailable(v, lists);
    EXPECT_EQ(keysOf(lists.available), (Keys{"a", "c", "e", "b"}));
    // Takes out "d", the last selected entry, and the empty list turns OK off.
    choose(lists.selected, {0});
    moveToAvailable(v, lists);
    EXPECT_FALSE(lists.okEnabled);
}

TEST(Moves, TwoVariableGuard)
{
    const PickerVariant& v = pickerVariant("TACTest");
    PickerLists lists = listsOf({"a", "b", "c"}, {"x"});
    // Two marks on top of "x" would make three variables. The whole move is refused, not cut down
    // to the one that would fit.
    choose(lists.available, {0, 1});
    moveToSelected(v, lists);
    EXPECT_EQ(keysOf(lists.selected), (Keys{"x"}));
    EXPECT_FALSE(lists.okEnabled);
    // The refused move left the marks in place, so clearing "a" leaves "b" marked, and 1 + 1
    // reaches the two that OK needs.
    lists.available[0].selected = false;
    moveToSelected(v, lists);
    EXPECT_EQ(keysOf(lists.selected), (Keys{"x", "b"}));
    EXPECT_TRUE(lists.okEnabled);
    choose(lists.selected, {0});
    moveToAvailable(v, lists);
    EXPECT_FALSE(lists.okEnabled);
}

TEST(Moves, SpectralTakesTheUpperEntryOnlyThenLocksAvailable)
{
    const PickerVariant& v = pickerVariant("TSpectral");
    PickerLists lists = listsOf({"a", "b", "c"});
    // Of the marked "b" and "c" only "b" moves; "c" keeps its mark at its new row 1.
    choose(lists.available, {1, 2});
    moveToSelected(v, lists);
    EXPECT_EQ(keysOf(lists.selected), (Keys{"b"}));
    EXPECT_EQ(keysOf(lists.available), (Keys{"a", "c"}));
    EXPECT_TRUE(lists.available[1].selected);
    EXPECT_FALSE(lists.availableEnabled);
    // "c" is still marked, so this call has something to take and shows that a second variable is
    // kept out.
    moveToSelected(v, lists);
    EXPECT_EQ(lists.selected.size(), 1u);
    choose(lists.selected, {0});
    moveToAvailable(v, lists);
    EXPECT_TRUE(lists.availableEnabled);
    EXPECT_FALSE(lists.okEnabled);
}

TEST(Moves, MomentsNeverChangesOk)
{
    const PickerVariant& v = pickerVariant("TForm5");
    PickerLists lists = listsOf({"a"});
    // Set by hand, because an empty selected list would turn OK off under a rule like that of
    // TAutocorrelation.
    lists.okEnabled = true;
    moveToAvailable(v, lists);
    EXPECT_TRUE(lists.okEnabled);
}

TEST(Keys, CaseIsIgnoredForAsciiLettersOnly)
{
    EXPECT_TRUE(sameKey("Price.W1.B", "pRICE.w1.b"));
    // The second bytes, 84 and A4, differ by hex 20, just as ASCII upper and lower case do, so
    // folding bytes outside A to Z would wrongly make the keys equal.
    EXPECT_FALSE(sameKey("\xC3\x84.W1.B", "\xC3\xA4.W1.B"));  // Ä and ä stay different
    EXPECT_FALSE(sameKey("a.W1.B", "a.W1.BB"));
    // Entries 1 and 2 both match when case is ignored, and the first one wins.
    EXPECT_EQ(findKey({"x.W1.A", "Y.W1.B", "y.W1.B"}, "y.w1.b"), 1u);
    EXPECT_FALSE(findKey({"x.W1.A"}, "x.W1.B"));
}

TEST(SelectedWalk, FollowsWorksheetAndColumnOrderAndKeepsSelectedPlaces)
{
    FakeWorkbench bench;
    FakeWorkbench::setVariable(bench.addWorksheet(), 1, "first", {"1"});
    FakeWorkbench::setVariable(bench.addWorksheet(), 2, "second", {"2"});
    // The walk follows the sheets, not the given keys: "first" comes out first although its key is
    // at place 1, and selectedIndex keeps that place. The key for sheet 3 matches nothing and is
    // left out, so three keys give two results.
    auto picked = selectedVariableWalk(bench, {"second.W2.B", "FIRST.w1.A", "gone.W3.A"});
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].name, "first");
    EXPECT_EQ(picked[0].selectedIndex, 1u);
    EXPECT_EQ(picked[1].sheet.number, 2);
    EXPECT_EQ(picked[1].columnTitle, "B");
    EXPECT_EQ(picked[1].selectedIndex, 0u);
}

TEST(SelectedWalk, RenamedColumnNoLongerTakesPart)
{
    FakeWorkbench bench;
    GridStore& grid = bench.addWorksheet();
    FakeWorkbench::setVariable(grid, 1, "old", {"1"});
    // Row 1 holds the variable name, so this turns the column's key into new.W1.A.
    grid.setCell(1, 1, "new");
    EXPECT_TRUE(selectedVariableWalk(bench, {"old.W1.A"}).empty());
}

TEST(SeriesLookup, FindsEachEntryByPlaceAndReportsAMissingOne)
{
    ScopedRecordingBoxes boxes;
    FakeWorkbench bench;
    FakeWorkbench::setVariable(bench.addWorksheet(), 1, "m", {"1"});
    FakeWorkbench::setVariable(bench.addWorksheet(), 3, "r", {"1"});
    // Listed against sheet order, so place 0 must lead to sheet 2; an index into the walk would
    // give "m".
    const Keys selected{"r.W2.C", "m.W1.A"};
    EXPECT_EQ(lookUpSeries(bench, selected, 0)->name, "r");
    EXPECT_EQ(lookUpSeries(bench, selected, 1)->sheet.number, 1);
    EXPECT_TRUE(boxes.shown.empty());
    // With its sheet closed, place 0 gives an empty result and one message, while the successful
    // lookups above showed none.
    bench.closeWorksheet(2);
    EXPECT_FALSE(lookUpSeries(bench, selected, 0));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "r.W2.C Is Not A Variable Of An Open WorkSheet");
}

TEST(PickedColumns, CheckStopsAtTheFirstFailure)
{
    ScopedRecordingBoxes boxes;
    FakeWorkbench bench;
    GridStore& grid = bench.addWorksheet();
    FakeWorkbench::setVariable(grid, 1, "a", {"1", "x"});
    FakeWorkbench::setVariable(grid, 2, "b", {"y"});
    // The check runs in column order, so the "x" in column A is reported although B was picked
    // first. The "y" in column B is never reached, hence a single message.
    EXPECT_FALSE(checkPickedColumns(selectedVariableWalk(bench, {"b.W1.B", "a.W1.A"})));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "x in WorkSheet 1 Column A is not a valid float value");
}

TEST(Prefill, AppendsInOrderDeletesEqualAvailableEntriesAndEnablesOk)
{
    PickerLists lists = listsOf({"a.W1.A", "b.W1.B", "c.W1.C"});
    // The first key removes c.W1.C from the available list by a match that ignores case, yet keeps
    // its own spelling when selected. The second has no available entry and is appended all the
    // same.
    prefillSelected(lists, {"C.w1.c", "gone.W9.A"});
    EXPECT_EQ(keysOf(lists.selected), (Keys{"C.w1.c", "gone.W9.A"}));
    EXPECT_EQ(keysOf(lists.available), (Keys{"a.W1.A", "b.W1.B"}));
    EXPECT_TRUE(lists.okEnabled);
}
