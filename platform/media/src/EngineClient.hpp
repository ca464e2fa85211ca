#pragma once

namespace media {

// A player that mirrors what the audio and decode threads did into its observable state.
// The engine calls it on the main thread, once per coalesced batch of changes.
class EngineClient {
public:
    virtual ~EngineClient() = default;
    virtual void engineDidAdvance() = 0;
};

}  // namespace media
