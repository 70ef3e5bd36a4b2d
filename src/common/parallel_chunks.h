#pragma once

#include <cstddef>
#include <functional>

// Runs work(begin, end) over consecutive chunks that cover 0..count, on
// several threads when count is large enough to pay for them (one chunk, on
// the calling thread, otherwise). Each chunk must touch only its own part of
// the results, so the outcome is the same as one pass in order. When chunks
// throw, the exception of the earliest chunk is rethrown after all ended, so
// the error is the one a pass in order meets first.
void forEachChunk(std::size_t count, std::size_t minimumChunk,
                  const std::function<void(std::size_t begin, std::size_t end)>& work);

// Runs task(i) for every i in 0..count on up to maxThreads threads (every
// core for 0), each thread taking the next task once its last is done, so
// tasks of uneven size share out evenly; give the largest first. Each task
// must touch only its own part of the results. When tasks throw, the
// exception of the earliest task is rethrown after all ended.
void forEachTask(std::size_t count, std::size_t maxThreads, const std::function<void(std::size_t task)>& task);
