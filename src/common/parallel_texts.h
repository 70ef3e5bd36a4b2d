#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Texts formed on several threads while a loop takes them in order and
// writes them out: each form(i) of each form, exactly as one call gives it.
// Forming runs ahead in batches, so the loop waits only for the texts it
// reaches. Once a form throws at index i, taking any text of i or later
// rethrows that exception: a loop that takes the forms of each index in the
// order they are given stops where one forming them itself would have.
class ParallelTexts {
public:
    using Form = std::function<std::string(std::size_t)>;
    ParallelTexts(std::size_t count, std::vector<Form> forms);
    // Stops the forming and waits for it.
    ~ParallelTexts();
    ParallelTexts(const ParallelTexts&) = delete;
    ParallelTexts& operator=(const ParallelTexts&) = delete;

    // Moves text i of the form out.
    std::string take(std::size_t form, std::size_t i);

private:
    struct Batch {
        std::vector<std::string> texts; // form by form
        std::size_t taken = 0;
        std::atomic<bool> ready{false};
        std::size_t failedAt = 0; // within the batch, when failure is set
        std::exception_ptr failure;
    };

    void formBatch(std::size_t batch);
    void work();

    std::size_t count_;
    std::vector<Form> forms_;
    std::size_t batchCount_;
    std::unique_ptr<Batch[]> batches_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable formed_;
    std::vector<std::thread> threads_;
};
