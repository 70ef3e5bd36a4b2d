#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The two-list chooser every analysis dialog and the Plot Graph dialog carry:
// "Available" and "Selected" lists of variable keys, moves between them and
// the rule that enables OK. The Qt dialog mirrors its list widgets into
// PickerLists and back around every move.

// How many entries the Selected list takes and how ">>" moves.
enum class PickerEntries {
    Any,  // every selected Available entry moves
    Two,  // ">>" moves nothing when the Selected list would hold more than two
    One,  // spectral density: only the first selected entry, and only into an empty list
};

enum class OkRule {
    Unchanged,   // OK enabled at design and never changed
    AtLeastOne,  // enabled while Selected holds an entry
    ExactlyTwo,  // enabled while Selected holds exactly two
};

// One kind of picker dialog and how it departs from the common pattern.
struct PickerVariant {
    std::string_view dialogClass;
    std::string_view formName;  // the dialog's object name
    std::string_view caption;
    PickerEntries entries;
    OkRule okRule;
    bool closesOnDeactivation = true;
    bool centred = true;
    bool sizeable = false;
    bool hidesNeutralPanelOnDeactivation = false;
};

// Every picker dialog, one row each.
const std::vector<PickerVariant>& pickerVariants();
// The row of a dialog class; an unknown class is a programming error (throws std::out_of_range).
const PickerVariant& pickerVariant(std::string_view dialogClass);

struct PickerEntry {
    std::string key;
    bool selected = false;
};

struct PickerLists {
    std::vector<PickerEntry> available;
    std::vector<PickerEntry> selected;
    bool okEnabled = false;
    bool availableEnabled = true;  // ListBox1 and ">>"; only the spectral variant disables them
};

// The lists as a new dialog of the variant starts: Available holding the
// keys of the open worksheets' variables, Selected empty, OK as at design.
PickerLists newPickerLists(const PickerVariant& variant, std::vector<std::string> availableKeys);

// ">>" and "<<" (also the lists' double-clicks); the OK rule runs after
// every move, also when nothing moved.
void moveToSelected(const PickerVariant& variant, PickerLists& lists);
void moveToAvailable(const PickerVariant& variant, PickerLists& lists);
void applyOkRule(const PickerVariant& variant, PickerLists& lists);

// Keys match when equal with the letters a to z compared without regard to case.
bool sameKey(std::string_view a, std::string_view b);
// The place of the first matching entry, or nullopt.
std::optional<std::size_t> findKey(const std::vector<std::string>& keys, std::string_view key);

// The multistep pre-fill: each key is appended to Selected in the given
// order and the first Available entry equal to it, if any, is deleted; OK is
// enabled whatever the rule.
void prefillSelected(PickerLists& lists, const std::vector<std::string>& keys);
