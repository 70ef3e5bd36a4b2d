/*
 * Drives a picker dialog's two lists and its OK flag from a constant table that holds one row per
 * dialog class. The row found by pickerVariant is passed to the list functions, which take the
 * move limit and the OK rule from it and change only the PickerLists they are given. Both move
 * functions finish in applyOkRule, whereas newPickerLists and prefillSelected set the OK flag
 * themselves.
 */
#include "common/picker_lists.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The flags after the OK rule are positional, and those left out take the defaults of
// PickerVariant. A row that needs a later flag must therefore spell out the earlier ones, as
// TGraphD does to reach the last.
const std::vector<PickerVariant> kVariants = {
    // class, form, caption, entries, OK rule, closes on deactivation, centred, sizeable, hides ETools
    {"TForm5", "Form5", "Moments", PickerEntries::Any, OkRule::Unchanged},
    {"TRegression", "Regression", "Regression", PickerEntries::Any, OkRule::AtLeastOne},
    {"TMovingAverage", "MovingAverage", "Moving Average", PickerEntries::Any, OkRule::AtLeastOne, true, false},
    {"Texponentialsmoothing", "ExponentialSmoothing", "Exponential Smoothing", PickerEntries::Any, OkRule::AtLeastOne, true, false, true},
    {"TAutocorrelation", "Autocorrelation", "AutoCorrelation", PickerEntries::Any, OkRule::AtLeastOne},
    {"TPartialAutoCorrelation", "PartialAutoCorrelation", "Partial AutoCorrelation", PickerEntries::Any, OkRule::AtLeastOne},
    {"TSpectral", "Spectral", "Spectral Density Function", PickerEntries::One, OkRule::AtLeastOne},
    {"TACTest", "ACTest", "AutoCorrelation Test", PickerEntries::Two, OkRule::ExactlyTwo},
    {"TPACTest", "PACTest", "Partial AutoCorrelation Test", PickerEntries::Two, OkRule::ExactlyTwo},
    {"TCrossCorrelation", "CrossCorrelation", "CrossCorrelation", PickerEntries::Two, OkRule::ExactlyTwo},
    {"TDiscCo", "DiscCo", "Dicsrepancy Coefficient", PickerEntries::Two, OkRule::ExactlyTwo},
    {"TPEInMom", "PEInMom", "Percent Error In Moments", PickerEntries::Two, OkRule::ExactlyTwo},
    {"TMSVTest", "MSVTest", "MultiStep Validation Test", PickerEntries::Two, OkRule::ExactlyTwo, false},
    {"TAmpEst", "AmpEst", "Amplitude Estimation", PickerEntries::Any, OkRule::AtLeastOne},
    {"TAmpTrend", "AmpTrend", "Trend in Amplitude", PickerEntries::Any, OkRule::AtLeastOne, true, false, true},
    {"TGraphD", "GraphD", "Plot Graph", PickerEntries::Any, OkRule::AtLeastOne, true, true, false, true},
};

// Plain ASCII arithmetic keeps the result independent of the locale; accented letters and the
// bytes of multi-byte characters come back unchanged.
char foldAsciiLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::size_t selectedCount(const std::vector<PickerEntry>& list)
{
    // The flag counted here marks an entry as highlighted within its own list; it does not mean
    // membership of the Selected list.
    return static_cast<std::size_t>(std::count_if(list.begin(), list.end(), [](const PickerEntry& e) { return e.selected; }));
}

// Moves every selected entry to the end of the target, keeping their order;
// the moved entries arrive unselected. Returns how many moved.
std::size_t moveSelected(std::vector<PickerEntry>& source, std::vector<PickerEntry>& target)
{
    std::size_t moved = 0;
    // erase returns the iterator after the removed entry, so only the else branch advances. The
    // key is copied before erase destroys it. Source and target must be different vectors, since
    // push_back on the one being walked could invalidate the iterator.
    for (auto it = source.begin(); it != source.end();) {
        if (it->selected) {
            target.push_back({it->key, false});
            it = source.erase(it);
            ++moved;
        } else {
            ++it;
        }
    }
    return moved;
}

}  // namespace

const std::vector<PickerVariant>& pickerVariants() { return kVariants; }

const PickerVariant& pickerVariant(std::string_view dialogClass)
{
    // The comparison is exact, case included, and the returned reference points into kVariants, so
    // it stays usable for the program's run.
    for (const PickerVariant& v : kVariants)
        if (v.dialogClass == dialogClass)
            return v;
    throw std::out_of_range("no picker dialog " + std::string(dialogClass));
}

PickerLists newPickerLists(const PickerVariant& variant, std::vector<std::string> availableKeys)
{
    PickerLists lists;
    for (std::string& key : availableKeys)
        lists.available.push_back({std::move(key), false});
    // applyOkRule leaves the flag alone under Unchanged, so it has to be switched on here. The
    // other two rules would yield false for an empty Selected list, which is what this gives them.
    lists.okEnabled = variant.okRule == OkRule::Unchanged;
    return lists;
}

void applyOkRule(const PickerVariant& variant, PickerLists& lists)
{
    switch (variant.okRule) {
    case OkRule::Unchanged:
        break;
    case OkRule::AtLeastOne:
        lists.okEnabled = !lists.selected.empty();
        break;
    case OkRule::ExactlyTwo:
        lists.okEnabled = lists.selected.size() == 2;
        break;
    }
}

void moveToSelected(const PickerVariant& variant, PickerLists& lists)
{
    const std::size_t chosen = selectedCount(lists.available);
    switch (variant.entries) {
    case PickerEntries::Any:
        moveSelected(lists.available, lists.selected);
        break;
    case PickerEntries::Two:
        // The move is all or nothing. With one entry in Selected and two highlighted, 2 + 1 is 3
        // and neither moves; with one highlighted, 1 + 1 is 2 and it moves.
        if (chosen > 0 && chosen + lists.selected.size() < 3)
            moveSelected(lists.available, lists.selected);
        break;
    case PickerEntries::One:
        // A non-zero count guarantees that the search below finds an entry, so its result can be
        // used without comparing it to end().
        if (chosen > 0 && lists.selected.empty() && lists.availableEnabled) {
            auto first = std::find_if(lists.available.begin(), lists.available.end(),
                                      [](const PickerEntry& e) { return e.selected; });
            // The key must be copied before the erase. Other highlighted entries stay in Available
            // with their flag still set.
            lists.selected.push_back({first->key, false});
            lists.available.erase(first);
            lists.availableEnabled = false;
        }
        break;
    }
    applyOkRule(variant, lists);
}

void moveToAvailable(const PickerVariant& variant, PickerLists& lists)
{
    // The move has to be the left operand of &&, because it must run for every variant; with the
    // operands swapped, only the One variant would move anything back.
    if (moveSelected(lists.selected, lists.available) > 0 && variant.entries == PickerEntries::One)
        lists.availableEnabled = true;
    applyOkRule(variant, lists);
}

bool sameKey(std::string_view a, std::string_view b)
{
    // The size test comes first because std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return foldAsciiLetter(x) == foldAsciiLetter(y); });
}

std::optional<std::size_t> findKey(const std::vector<std::string>& keys, std::string_view key)
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (sameKey(keys[i], key))
            return i;
    return std::nullopt;
}

void prefillSelected(PickerLists& lists, const std::vector<std::string>& keys)
{
    // The variant's entry limit is not consulted here. A key missing from Available is still
    // appended, and a key given twice is appended twice and can remove two Available entries.
    for (const std::string& key : keys) {
        lists.selected.push_back({key, false});
        auto equal = std::find_if(lists.available.begin(), lists.available.end(),
                                  [&](const PickerEntry& e) { return sameKey(e.key, key); });
        if (equal != lists.available.end())
            lists.available.erase(equal);
    }
    // This holds only until the next move, when applyOkRule decides again under the two counting
    // rules.
    lists.okEnabled = true;
}
