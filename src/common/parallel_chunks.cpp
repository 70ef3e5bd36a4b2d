#include "common/parallel_chunks.h"

#include <algorithm>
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
            work(count * c / chunks, count * (c + 1) / chunks);
        } catch (...) {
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
