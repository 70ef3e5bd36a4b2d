#include "common/parallel_texts.h"

#include <algorithm>
#include <system_error>

namespace {
// Small enough for the loop to start soon, large enough to wake it seldom.
constexpr std::size_t kBatch = 8192;
// With the loop's own thread, which forms batches while it waits, eight in
// all: the machine is shared with other programs.
constexpr std::size_t kMaxWorkers = 7;
}  // namespace

ParallelTexts::ParallelTexts(std::size_t count, std::vector<Form> forms)
    : count_(count), forms_(std::move(forms)), batchCount_((count + kBatch - 1) / kBatch), batches_(new Batch[batchCount_])
{
    const std::size_t hardware = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t workers = std::min({kMaxWorkers, hardware - std::min<std::size_t>(hardware, 1), batchCount_});
    // A thread the system refuses leaves its share to the others.
    try {
        for (std::size_t w = 0; w < workers; ++w)
            threads_.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
    }

}

ParallelTexts::~ParallelTexts()
{
    stop_ = true;
    for (std::thread& t : threads_)
        t.join();
}

void ParallelTexts::formBatch(std::size_t index)
{
    Batch& batch = batches_[index];
    const std::size_t begin = index * kBatch, end = std::min(count_, begin + kBatch);
    batch.texts.resize(forms_.size() * (end - begin));
    for (std::size_t i = begin; i < end && !batch.failure; ++i) {
        try {
            for (std::size_t f = 0; f < forms_.size(); ++f)
                batch.texts[f * (end - begin) + i - begin] = forms_[f](i);
        } catch (...) {
            batch.failedAt = i;
            batch.failure = std::current_exception();
        }
    }
    batch.ready.store(true, std::memory_order_release);
    // Under the lock: a loop about to wait sees the batch ready or hears of it.
    std::lock_guard<std::mutex> lock(mutex_);
    formed_.notify_all();
}

void ParallelTexts::work()
{
    for (std::size_t batch; !stop_ && (batch = next_++) < batchCount_;)
        formBatch(batch);
}

std::string ParallelTexts::take(std::size_t form, std::size_t i)
{
    const std::size_t index = i / kBatch;
    Batch& batch = batches_[index];
    // Rather than wait, form the next batches too while the one needed is not there.
    for (std::size_t next; !batch.ready.load(std::memory_order_acquire) && (next = next_++) < batchCount_;)
        formBatch(next);
    if (!batch.ready.load(std::memory_order_acquire)) {
        std::unique_lock<std::mutex> lock(mutex_);
        formed_.wait(lock, [&] { return batch.ready.load(std::memory_order_acquire); });
    }
    if (batch.failure && i >= batch.failedAt)
        std::rethrow_exception(batch.failure);
    const std::size_t size = std::min(count_, (index + 1) * kBatch) - index * kBatch;
    std::string text = std::move(batch.texts[form * size + i % kBatch]);
    // Once every text of the batch is taken, its strings go.
    if (++batch.taken == batch.texts.size())
        std::vector<std::string>().swap(batch.texts);
    return text;
}
