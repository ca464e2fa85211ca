/*
 * Describes one firing of a command: the base event names the command and a time, and each final
 * subclass adds one value that is fixed at construction. Events point at their command without
 * owning it.
 */
#pragma once

namespace media {

class MPRemoteCommand;

enum class MPRepeatType { off = 0, one = 1, all = 2 };
enum class MPShuffleType { off = 0, items = 1, collections = 2 };

// What a remote command carries to its targets; the kinds of command that carry more use the
// subclasses below (a handler tells them apart with `dynamic_cast`).
class MPRemoteCommandEvent {
public:
    explicit MPRemoteCommandEvent(MPRemoteCommand* command = nullptr, double timestamp = 0)
        : command_(command), timestamp_(timestamp) {}
    // The virtual destructor also makes the class polymorphic, which a `dynamic_cast` from the
    // base to a subclass needs.
    virtual ~MPRemoteCommandEvent() = default;
    MPRemoteCommand* command() const { return command_; }
    double timestamp() const { return timestamp_; }

private:
    // Not owned, and null when the event was built with the default argument, so a handler has to
    // check it before use.
    MPRemoteCommand* command_;
    double timestamp_;
};

class MPSkipIntervalCommandEvent final : public MPRemoteCommandEvent {
public:
    // No time is passed on to the base, so `timestamp()` is 0 for this event, as it is for the
    // other subclasses.
    MPSkipIntervalCommandEvent(MPRemoteCommand* command, double interval)
        : MPRemoteCommandEvent(command), interval_(interval) {}
    double interval() const { return interval_; }

private:
    double interval_;
};

class MPChangePlaybackPositionCommandEvent final : public MPRemoteCommandEvent {
public:
    MPChangePlaybackPositionCommandEvent(MPRemoteCommand* command, double positionTime)
        : MPRemoteCommandEvent(command), positionTime_(positionTime) {}
    double positionTime() const { return positionTime_; }

private:
    double positionTime_;
};

class MPChangeRepeatModeCommandEvent final : public MPRemoteCommandEvent {
public:
    MPChangeRepeatModeCommandEvent(MPRemoteCommand* command, MPRepeatType repeatType)
        : MPRemoteCommandEvent(command), repeatType_(repeatType) {}
    MPRepeatType repeatType() const { return repeatType_; }

private:
    MPRepeatType repeatType_;
};

class MPChangeShuffleModeCommandEvent final : public MPRemoteCommandEvent {
public:
    MPChangeShuffleModeCommandEvent(MPRemoteCommand* command, MPShuffleType shuffleType)
        : MPRemoteCommandEvent(command), shuffleType_(shuffleType) {}
    MPShuffleType shuffleType() const { return shuffleType_; }

private:
    MPShuffleType shuffleType_;
};

}  // namespace media
