/*
 * Splits an index range over short-lived threads, with the calling thread doing a share and
 * joining the others before it returns. One function cuts the range into near-equal chunks fixed
 * beforehand; the other lets threads draw single indices from a shared counter. Both hold
 * exceptions back until the joins, then rethrow that of the lowest chunk or index.
 */
#include "common/parallel_chunks.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// The machine is shared with other programs: a few threads are enough.
constexpr std::size_t kMaxThreads = 8;
}  // namespace

void forEachChunk(std::size_t count, std::size_t minimumChunk,
                  const std::function<void(std::size_t begin, std::size_t end)>& work)
{
    const std::size_t hardware = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    // With 8 cores, 10000 items and a minimum of 3000 give 3 chunks; a count of 0 still calls
    // work(0, 0) once.
    const std::size_t chunks =
        std::min({kMaxThreads, hardware, std::max<std::size_t>(1, count / std::max<std::size_t>(1, minimumChunk))});
    if (chunks <= 1) {
        work(0, count);
        return;
    }
    std::vector<std::exception_ptr> errors(chunks);
    std::vector<std::thread> threads;
    threads.reserve(chunks - 1);
    auto runChunk = [&](std::size_t c) {
        try {
            // Neighbours compute the same bound, so there is no gap or overlap: 10 items in 3
            // chunks give 0..3, 3..6 and 6..10.
            work(count * c / chunks, count * (c + 1) / chunks);
        } catch (...) {
            // An exception leaving a thread's function would end the program. Each chunk writes
            // its own slot, so no lock is needed.
            errors[c] = std::current_exception();
        }
    };
    // A thread the system refuses (a process limit, no memory for its stack)
    // leaves its chunk and the later ones to this thread.
    std::size_t started = 1;
    try {
        for (; started < chunks; ++started)
            threads.emplace_back(runChunk, started);
    } catch (const std::system_error&) {
    }
    runChunk(0);
    for (std::size_t c = started; c < chunks; ++c)
        runChunk(c);
    for (std::thread& t : threads)
        t.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void forEachTask(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t task)>& task)
{
    const std::size_t hardware = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t threadCount = std::min({maxThreads ? maxThreads : hardware, hardware, count});
    std::atomic<std::size_t> next{0};
    std::mutex failing;
    std::size_t failedTask = count;
    std::exception_ptr failure;
    auto work = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                task(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(failing);
                // Failures arrive in any order: if task 7 fails before task 3, task 3 replaces it.
                // Starting at count lets the first failure in.
                if (i < failedTask) {
                    failedTask = i;
                    failure = std::current_exception();
                }
            }
        }
    };
    std::vector<std::thread> threads;
    if (threadCount > 1)
        threads.reserve(threadCount - 1);
    // A thread the system refuses leaves its share to the others.
    try {
        for (std::size_t t = 1; t < threadCount; ++t)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    for (std::thread& t : threads)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}
