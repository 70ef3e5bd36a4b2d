/*
 * Links the windows of one kind in creation order, owning the nodes but not the windows they point
 * to.
 */
#include "common/window_list.h"

WindowList::~WindowList()
{
    // The successor is read before the delete, as the node's memory is gone afterwards.
    while (head_) {
        WindowNode* next = head_->next;
        delete head_;
        head_ = next;
    }
}

void WindowList::appendWindow(TaggedWindow* window)
{
    auto* node = new WindowNode{window, nullptr};
    current_ = node;
    if (!head_)
        head_ = node;
    else
        tail_->next = node;
    tail_ = node;
}

WindowNode* WindowList::findActiveWindow(const TaggedWindow* activeChild)
{
    if (!activeChild) {
        current_ = nullptr;
        return nullptr;
    }
    // Matching goes by tag, not by pointer, so the active child must be of this list's kind for
    // the result to be meaningful.
    current_ = head_;
    while (current_ && current_->window->tag() != activeChild->tag())
        current_ = current_->next;
    return current_;
}

void WindowList::unlinkWindow(const TaggedWindow* window)
{
    WindowNode* previous = nullptr;
    WindowNode* node = head_;
    while (node && node->window != window) {
        previous = node;
        node = node->next;
    }
    if (!node)
        return;
    (previous ? previous->next : head_) = node->next;
    // Removing the last node moves the tail back; if it was also the first, both head and tail
    // become null.
    if (node == tail_)
        tail_ = previous;
    delete node;
    current_ = nullptr;
}

std::vector<TaggedWindow*> WindowList::windows() const
{
    std::vector<TaggedWindow*> result;
    for (WindowNode* node = head_; node; node = node->next)
        result.push_back(node->window);
    return result;
}
