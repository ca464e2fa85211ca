#pragma once

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>

namespace media {

// A single-producer, single-consumer queue of samples: the decode thread writes, the audio
// thread reads. Neither side locks or allocates; the capacity is fixed at creation (rounded up
// to a power of two).
class SpscRingBuffer {
public:
    explicit SpscRingBuffer(std::size_t minimumCapacity)
        : capacity_(std::bit_ceil(std::max<std::size_t>(minimumCapacity, 2))),
          mask_(capacity_ - 1),
          samples_(std::make_unique<float[]>(capacity_)) {}

    std::size_t capacity() const { return capacity_; }
    std::size_t readable() const {
        return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_acquire);
    }
    std::size_t writable() const { return capacity_ - readable(); }

    // Producer side: copies as many of `count` samples as fit; returns how many.
    std::size_t write(const float* samples, std::size_t count) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t tail = tail_.load(std::memory_order_acquire);
        const std::size_t n = std::min(count, capacity_ - (head - tail));
        copyIn(head, samples, n);
        head_.store(head + n, std::memory_order_release);
        return n;
    }

    // Consumer side: moves up to `count` samples out; returns how many.
    std::size_t read(float* samples, std::size_t count) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        const std::size_t head = head_.load(std::memory_order_acquire);
        const std::size_t n = std::min(count, head - tail);
        copyOut(tail, samples, n);
        tail_.store(tail + n, std::memory_order_release);
        return n;
    }

private:
    void copyIn(std::size_t at, const float* from, std::size_t n) {
        const std::size_t start = at & mask_;
        const std::size_t first = std::min(n, capacity_ - start);
        std::memcpy(samples_.get() + start, from, first * sizeof(float));
        std::memcpy(samples_.get(), from + first, (n - first) * sizeof(float));
    }
    void copyOut(std::size_t at, float* to, std::size_t n) const {
        const std::size_t start = at & mask_;
        const std::size_t first = std::min(n, capacity_ - start);
        std::memcpy(to, samples_.get() + start, first * sizeof(float));
        std::memcpy(to + first, samples_.get(), (n - first) * sizeof(float));
    }

    const std::size_t capacity_;
    const std::size_t mask_;
    std::unique_ptr<float[]> samples_;
    alignas(64) std::atomic<std::size_t> head_{0};  // written by the producer
    alignas(64) std::atomic<std::size_t> tail_{0};  // written by the consumer
};

}  // namespace media
