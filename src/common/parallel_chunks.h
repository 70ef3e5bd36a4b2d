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
