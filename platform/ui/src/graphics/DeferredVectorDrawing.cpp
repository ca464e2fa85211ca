#include "ui/DeferredVectorDrawing.hpp"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/DispatchQueue.hpp"
#include "foundation/RunLoop.hpp"
#include "ui/VectorRasterCache.hpp"

namespace ui {
namespace {

thread_local bool deferring = false;
thread_local bool inLine = false;
thread_local const DeferredVectorDrawing::Requester* requester = nullptr;

bool sameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

struct Waiter {
    std::weak_ptr<void> who;
    DeferredVectorDrawing::Redraw redraw;
};

struct Job {
    DeferredVectorDrawing::Drawing drawing;
    std::vector<Waiter> waiters;
    bool cancelled = false;

    bool sameKey(const DeferredVectorDrawing::Drawing& other) const {
        return drawing.owner == other.owner && drawing.width == other.width && drawing.height == other.height;
    }
    bool isWanted() const {
        return !cancelled && !drawing.picture.expired() &&
               std::ranges::any_of(waiters, [](const Waiter& waiter) { return !waiter.who.expired(); });
    }
};

// The drawings waiting, the one being drawn, and the views to ask again once theirs are kept.
// Drawings run one at a time on a serial queue: one large drawing at a time is the bound.
class Drawings {
public:
    static Drawings& shared() {
        // Never destroyed: pictures held by other statics cancel their drawings at exit.
        static auto* drawings = new Drawings();
        return *drawings;
    }

    void request(DeferredVectorDrawing::Drawing drawing, Waiter waiter) {
        std::lock_guard lock(mutex_);
        leaveOthers(drawing, waiter.who);
        if (running_ && running_->sameKey(drawing)) return join(*running_, std::move(waiter));
        for (auto& job : queued_)
            if (job->sameKey(drawing)) return join(*job, std::move(waiter));
        auto job = std::make_shared<Job>(Job{std::move(drawing), {std::move(waiter)}});
        queued_.push_back(std::move(job));
        queue_->async([this] { runNext(); });
    }

    void cancel(std::uint64_t owner) {
        std::lock_guard lock(mutex_);
        if (running_ && running_->drawing.owner == owner) running_->cancelled = true;
        std::erase_if(queued_, [owner](const auto& job) { return job->drawing.owner == owner; });
        ended_.notify_all();
    }

    void settle(double timeout) {
        {
            std::unique_lock lock(mutex_);
            ended_.wait_for(lock, std::chrono::duration<double>(timeout),
                            [this] { return queued_.empty() && !running_; });
        }
        deliver();
    }

    void hold(bool held) {
        {
            std::lock_guard lock(mutex_);
            held_ = held;
        }
        heldChanged_.notify_all();
    }

    std::size_t pending() const {
        std::lock_guard lock(mutex_);
        return queued_.size() + (running_ ? 1 : 0);
    }
    std::uint64_t made() const {
        std::lock_guard lock(mutex_);
        return made_;
    }

private:
    Drawings() : queue_(foundation::DispatchQueue::make("ui.vector-drawings")) {}

    static void join(Job& job, Waiter waiter) {
        if (std::ranges::none_of(job.waiters, [&](const Waiter& w) { return sameOwner(w.who, waiter.who); }))
            job.waiters.push_back(std::move(waiter));
    }

    // A view waits for one drawing at a time: the last size it asked for.
    void leaveOthers(const DeferredVectorDrawing::Drawing& drawing, const std::weak_ptr<void>& who) {
        auto leave = [&](Job& job) {
            if (job.sameKey(drawing)) return;
            std::erase_if(job.waiters, [&](const Waiter& w) { return sameOwner(w.who, who); });
        };
        if (running_) leave(*running_);
        for (auto& job : queued_) leave(*job);
        std::erase_if(queued_, [](const auto& job) { return !job->isWanted(); });
    }

    // Takes the first drawing still wanted, draws it, and keeps it when it is still wanted then.
    // The picture is not held meanwhile: once it goes, its drawing is thrown away here, or
    // forgotten by the cache with the picture's other drawings when it went after the keeping.
    void runNext() {
        std::shared_ptr<Job> job;
        std::optional<CGImage> image;
        {
            std::unique_lock lock(mutex_);
            heldChanged_.wait(lock, [this] { return !held_; });
            std::erase_if(queued_, [](const auto& queued) { return !queued->isWanted(); });
            if (queued_.empty()) return ended_.notify_all();
            job = std::move(queued_.front());
            queued_.pop_front();
            running_ = job;
            // Drawn meanwhile for another image of the same picture: the same pixels, found and
            // kept as this picture's too, are not drawn twice.
            image =
                VectorRasterCache::shared().find(job->drawing.owner, job->drawing.width, job->drawing.height);
        }
        const bool drawnHere = !image;
        if (drawnHere) image = job->drawing.draw();
        std::lock_guard lock(mutex_);
        if (image && drawnHere) ++made_;
        if (image && job->isWanted()) {
            if (drawnHere)
                VectorRasterCache::shared().store(job->drawing.owner, job->drawing.width, job->drawing.height,
                                                  *image);
            for (auto& waiter : job->waiters) ready_.push_back(std::move(waiter));
            foundation::RunLoop::main().perform([this] { deliver(); });
        }
        running_.reset();
        ended_.notify_all();
    }

    // Main thread: the views whose drawings are kept draw again.
    void deliver() {
        std::vector<Waiter> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(ready_);
        }
        for (const auto& waiter : ready)
            if (auto who = waiter.who.lock()) waiter.redraw(who);
    }

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::condition_variable heldChanged_;
    bool held_ = false;
    std::shared_ptr<foundation::DispatchQueue> queue_;
    std::deque<std::shared_ptr<Job>> queued_;
    std::shared_ptr<Job> running_;
    std::vector<Waiter> ready_;
    std::uint64_t made_ = 0;
};

}  // namespace

DeferredVectorDrawing::FrameScope::FrameScope() : wasDeferring_(deferring) { deferring = true; }
DeferredVectorDrawing::FrameScope::~FrameScope() { deferring = wasDeferring_; }

DeferredVectorDrawing::InLineScope::InLineScope() : wasInLine_(inLine) { inLine = true; }
DeferredVectorDrawing::InLineScope::~InLineScope() { inLine = wasInLine_; }

DeferredVectorDrawing::Requester::Requester(std::weak_ptr<void> who, Redraw redraw)
    : who_(std::move(who)), redraw_(redraw), outer_(requester) {
    requester = this;
}
DeferredVectorDrawing::Requester::~Requester() { requester = outer_; }

bool DeferredVectorDrawing::shouldDefer(std::size_t pixels) {
    return deferring && !inLine && requester && pixels > inLinePixels;
}

void DeferredVectorDrawing::request(Drawing drawing) {
    if (!requester) return;
    Drawings::shared().request(std::move(drawing), Waiter{requester->who(), requester->redraw()});
}

void DeferredVectorDrawing::cancel(std::uint64_t owner) { Drawings::shared().cancel(owner); }

void DeferredVectorDrawing::settle(double timeout) { Drawings::shared().settle(timeout); }

std::size_t DeferredVectorDrawing::pending() { return Drawings::shared().pending(); }

std::uint64_t DeferredVectorDrawing::drawingsMade() { return Drawings::shared().made(); }

void DeferredVectorDrawing::holdWorker(bool held) { Drawings::shared().hold(held); }

}  // namespace ui
