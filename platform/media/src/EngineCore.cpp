/*
 * Mixes the attached voices into whichever output pulls it: a sound device, or a headless step
 * repeated on the shared clock. Attaching publishes a voice in a slot and starts an output; each
 * render walks the slots, then leads to a sync on the main thread, where retired objects are freed
 * and clients are told. A device's thread does not post that sync itself but signals the pump
 * thread. An active output of automatic means that none is running, and headless stepping ends by
 * itself when no voice runs.
 */
#include "EngineCore.hpp"

#include "EngineClient.hpp"
#include "MixerVoice.hpp"
#include "PlaybackSegment.hpp"
#include "SdlAudioOutput.hpp"
#include "media/AudioFormat.hpp"

#include "foundation/RunLoop.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace media {
namespace {

bool clockIsManual() {
    return std::dynamic_pointer_cast<foundation::ManualClock>(foundation::Clock::shared()) != nullptr;
}

bool environmentWantsHeadless() {
    const char* wanted = std::getenv("ZOVA_AUDIO_OUTPUT");
    if (wanted != nullptr && std::string_view(wanted) == "headless") return true;
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver != nullptr && std::string_view(driver) == "dummy";
}

constexpr auto kHeadlessStep = std::chrono::milliseconds(10);

}  // namespace

EngineCore::EngineCore()
    : scratch_(std::make_unique<float[]>(kMaxRenderFrames * AudioFormat::kChannels)),
      headlessBuffer_(kHeadlessStepFrames * AudioFormat::kChannels) {}

EngineCore::~EngineCore() {
    stopOutput();
    if (pump_.joinable()) {
        // The stop flag is set before the counter moves, because the pump waits for a changed
        // value and checks the flag right after waking.
        pumpStop_.store(true);
        pumpSignal_.fetch_add(1);
        pumpSignal_.notify_one();
        pump_.join();
    }
}

void EngineCore::attach(const std::shared_ptr<MixerVoice>& voice) {
    if (std::find(attached_.begin(), attached_.end(), voice) != attached_.end()) return;
    for (auto& slot : slots_) {
        if (slot.load(std::memory_order_seq_cst) != nullptr) continue;
        // The slot holds a bare pointer; the shared pointer in attached_ keeps the voice alive.
        // Publishing comes before ensureOutput, so an output started here finds the voice.
        slot.store(voice.get(), std::memory_order_seq_cst);
        attached_.push_back(voice);
        ensureOutput();
        return;
    }
    // More voices than the mixer has slots: this one stays silent rather than failing the app.
}

void EngineCore::detach(const std::shared_ptr<MixerVoice>& voice) {
    auto found = std::find(attached_.begin(), attached_.end(), voice);
    if (found == attached_.end()) return;
    for (auto& slot : slots_) {
        if (slot.load(std::memory_order_seq_cst) == voice.get())
            slot.store(nullptr, std::memory_order_seq_cst);
    }
    // The slots are cleared first, so a render starting after this point cannot pick the voice up,
    // and the voice has to outlast just the one in progress.
    retire(*found);
    attached_.erase(found);
}

bool EngineCore::anyVoiceAttached() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot.load() != nullptr; });
}

bool EngineCore::anyVoiceRunning() const {
    // Inside a render only: a voice seen in a slot then cannot be freed meanwhile.
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) {
        MixerVoice* voice = slot.load(std::memory_order_seq_cst);
        return voice != nullptr && voice->isRunning();
    });
}

void EngineCore::retire(std::shared_ptr<void> object) {
    const std::uint64_t sequence = renderSequence_.load(std::memory_order_seq_cst);
    if (sequence % 2 == 0) return;  // no render is running: nothing can still see it
    // An object retired at sequence 7 is kept while the sequence is 7 and freed by a sweep that
    // reads 8, when that render has ended.
    retired_.push_back({std::move(object), sequence});
}

void EngineCore::sweepRetired() {
    const std::uint64_t sequence = renderSequence_.load(std::memory_order_seq_cst);
    std::erase_if(retired_, [&](const Retired& retired) { return sequence > retired.sequence; });
}

void EngineCore::addClient(std::weak_ptr<EngineClient> client) { clients_.push_back(std::move(client)); }

void EngineCore::postSync() {
    if (syncPending_.exchange(true, std::memory_order_acq_rel)) return;
    foundation::RunLoop::main().perform([this] { deliverSync(); });
}

void EngineCore::deliverSync() {
    // Cleared before the clients run, so a change made during delivery posts another sync instead
    // of being lost.
    syncPending_.store(false, std::memory_order_release);
    sweepRetired();
    std::erase_if(clients_, [](const auto& client) { return client.expired(); });
    // Iterating over a copy lets a client add another from its callback without invalidating the
    // loop.
    auto clients = clients_;
    for (auto& weak : clients) {
        if (auto client = weak.lock()) client->engineDidAdvance();
    }
}

void EngineCore::render(float* out, std::size_t frames, bool fromDevice) {
    // Pulls off a device's thread (the headless output, a test) take turns; a device is the
    // only puller while it runs, so its thread never waits.
    std::unique_lock<std::mutex> turn;
    if (!fromDevice) turn = std::unique_lock(renderMutex_);
    renderSequence_.fetch_add(1, std::memory_order_seq_cst);
    std::memset(out, 0, frames * AudioFormat::kChannels * sizeof(float));
    // The scratch buffer holds kMaxRenderFrames, so 10000 frames are rendered as 4096, 4096 and
    // 1808.
    for (std::size_t done = 0; done < frames; done += kMaxRenderFrames) {
        renderChunk(out + done * AudioFormat::kChannels, std::min(kMaxRenderFrames, frames - done));
    }
    for (std::size_t sample = 0; sample < frames * AudioFormat::kChannels; ++sample) {
        out[sample] = std::clamp(out[sample], -1.0f, 1.0f);
    }
    renderedRunningVoice_.store(anyVoiceRunning(), std::memory_order_release);
    if (!fromDevice) {
        // Off a device's thread the decoders may be woken directly, so that under a manual clock
        // they refill before time moves on.
        for (auto& slot : slots_) {
            MixerVoice* voice = slot.load(std::memory_order_seq_cst);
            if (voice == nullptr) continue;
            if (const VoiceChain* chain = voice->chain()) {
                if (chain->current != nullptr) chain->current->kick();
                if (chain->next != nullptr) chain->next->kick();
            }
        }
    }
    renderSequence_.fetch_add(1, std::memory_order_seq_cst);
    if (fromDevice) {
        pumpSignal_.fetch_add(1, std::memory_order_release);
        pumpSignal_.notify_one();
    } else {
        postSync();
    }
}

void EngineCore::renderChunk(float* out, std::size_t frames) {
    for (auto& slot : slots_) {
        MixerVoice* voice = slot.load(std::memory_order_seq_cst);
        if (voice != nullptr) voice->render(out, scratch_.get(), frames);
    }
}

void EngineCore::ensureOutput() {
    const bool manual = clockIsManual();
    const auto active = active_.load();
    if (active == AudioEngine::OutputKind::device && !manual) return;
    if (active == AudioEngine::OutputKind::device) stopOutput();  // a device cannot follow manual time
    if (active == AudioEngine::OutputKind::headless) {
        std::lock_guard lock(headlessMutex_);
        // Nothing to do while steps are pending on the current clock; if the shared clock was
        // replaced, the output is chosen again.
        if (headlessScheduled_ && headlessClock_.lock() == foundation::Clock::shared()) return;
    }

    auto kind = preferred_.load();
    if (kind == AudioEngine::OutputKind::automatic) {
        kind = manual || environmentWantsHeadless() ? AudioEngine::OutputKind::headless
                                                    : AudioEngine::OutputKind::device;
    }
    // A manual clock overrides even an explicit wish for a device. A device that fails to open
    // also ends in headless output.
    if (manual) kind = AudioEngine::OutputKind::headless;
    if (kind == AudioEngine::OutputKind::device) {
        device_ = SdlAudioOutput::open(*this);
        if (device_) {
            if (!pump_.joinable()) pump_ = std::thread([this] { pumpLoop(); });
            active_.store(AudioEngine::OutputKind::device);
            return;
        }
    }
    startHeadless();
}

void EngineCore::startHeadless() {
    active_.store(AudioEngine::OutputKind::headless);
    auto clock = foundation::Clock::shared();
    std::lock_guard lock(headlessMutex_);
    // A second chain of steps on the same clock would render twice as fast.
    if (headlessScheduled_ && headlessClock_.lock() == clock) return;
    headlessClock_ = clock;
    headlessDeadline_ = clock->now() + kHeadlessStep;
    headlessScheduled_ = true;
    headlessToken_ = clock->schedule(headlessDeadline_, [this] { headlessStep(); });
}

void EngineCore::headlessStep() {
    render(headlessBuffer_.data(), kHeadlessStepFrames, false);
    std::lock_guard lock(headlessMutex_);
    // Just these steps feed the capture; device pulls and renderForTesting do not pass through
    // here.
    if (captures_) captured_.insert(captured_.end(), headlessBuffer_.begin(), headlessBuffer_.end());
    auto clock = headlessClock_.lock();
    // Paused players need no steps: what their decoders do reaches the main thread by itself.
    if (!headlessScheduled_ || clock == nullptr || clock != foundation::Clock::shared() ||
        !renderedRunningVoice_.load(std::memory_order_acquire)) {
        // Going back to automatic lets the next ensureOutput start afresh.
        headlessScheduled_ = false;
        if (active_.load() == AudioEngine::OutputKind::headless)
            active_.store(AudioEngine::OutputKind::automatic);
        return;
    }
    // Counting from the previous deadline rather than from now keeps the 10 ms grid, so a step
    // that ran 3 ms late does not delay the next ones.
    headlessDeadline_ += kHeadlessStep;
    // A real clock that fell far behind starts a new grid instead of rendering a burst.
    if (clock->now() > headlessDeadline_ + 10 * kHeadlessStep)
        headlessDeadline_ = clock->now() + kHeadlessStep;
    headlessToken_ = clock->schedule(headlessDeadline_, [this] { headlessStep(); });
}

void EngineCore::stopOutput() {
    device_.reset();
    {
        std::lock_guard lock(headlessMutex_);
        if (headlessScheduled_) {
            if (auto clock = headlessClock_.lock()) clock->cancel(headlessToken_);
            headlessScheduled_ = false;
        }
    }
    active_.store(AudioEngine::OutputKind::automatic);
}

void EngineCore::setPreferredOutput(AudioEngine::OutputKind kind) {
    preferred_.store(kind);
    // With no output running the stored preference is enough: the next ensureOutput reads it.
    if (active_.load() == AudioEngine::OutputKind::automatic) return;
    stopOutput();
    if (anyVoiceAttached()) ensureOutput();
}

void EngineCore::setCapturesOutput(bool captures) {
    std::lock_guard lock(headlessMutex_);
    captures_ = captures;
    if (!captures) captured_.clear();
}

std::vector<float> EngineCore::takeCapturedOutput() {
    std::lock_guard lock(headlessMutex_);
    return std::exchange(captured_, {});
}

void EngineCore::pumpLoop() {
    std::uint32_t seen = pumpSignal_.load();
    while (!pumpStop_.load()) {
        // Waits until the counter differs from the last value seen. Signals that arrive while the
        // loop is busy collapse into one sync, as the counter is read again rather than stepped.
        pumpSignal_.wait(seen);
        seen = pumpSignal_.load();
        if (pumpStop_.load()) break;
        postSync();
    }
}

}  // namespace media
