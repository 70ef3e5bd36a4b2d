#pragma once

#include <cstdint>
#include <vector>

// A numbered child window as the window lists see it.
class TaggedWindow {
public:
    virtual ~TaggedWindow() = default;
    // The window's number within its kind (0 for the Results Sheet).
    virtual std::int64_t tag() const = 0;
};

struct WindowNode {
    TaggedWindow* window = nullptr;
    WindowNode* next = nullptr;
};

// The registry of the open windows of one kind: a running counter that numbers
// them and a singly linked list in the order they were made, with one shared
// cursor that every append, lookup and walk leaves on the node it reached.
class WindowList {
public:
    WindowList() = default;
    WindowList(const WindowList&) = delete;
    WindowList& operator=(const WindowList&) = delete;
    ~WindowList();

    // The running number of the kind; it only grows, so numbers are never reused.
    std::int64_t count() const { return count_; }
    // Increases the counter and returns the new window's number.
    std::int64_t nextNumber() { return ++count_; }

    WindowNode* head() const { return head_; }
    WindowNode* tail() const { return tail_; }
    WindowNode* current() const { return current_; }
    void setCurrent(WindowNode* node) { current_ = node; }
    bool empty() const { return head_ == nullptr; }

    // Registers a window just made (numbered and captioned by its caller):
    // it becomes Tail and Current.
    void appendWindow(TaggedWindow* window);
    // The node whose window has the active child's number, also left in
    // Current; nullptr (and Current empty) when there is no active child or
    // no window of this kind carries its number.
    WindowNode* findActiveWindow(const TaggedWindow* activeChild);
    // Removes and frees the node of the closing window itself; Current is
    // left empty. A window not in the list changes nothing.
    void unlinkWindow(const TaggedWindow* window);

    // The windows from Head to the end, in the order they were made.
    std::vector<TaggedWindow*> windows() const;

private:
    std::int64_t count_ = 0;
    WindowNode* head_ = nullptr;
    WindowNode* tail_ = nullptr;
    WindowNode* current_ = nullptr;
};

// The nine lists, one per numbered window kind. Autocorrelation and spectral
// density graphs share acGraph; amplitude and trend-in-amplitude graphs share
// ampGraph.
struct WindowLists {
    WindowList workSheet;
    WindowList regressionGraph;
    WindowList acGraph;
    WindowList ccGraph;
    WindowList pacGraph;
    WindowList acTestGraph;
    WindowList pacTestGraph;
    WindowList grGraph;
    WindowList ampGraph;
};
