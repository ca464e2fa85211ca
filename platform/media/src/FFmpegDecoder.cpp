/*
 * Decodes the best audio stream of a file or of a ByteSource into interleaved float frames at the
 * engine's rate and channel count. Opening builds a chain of demuxer, codec and resampler; reading
 * copies out of a buffer of resampled frames and calls refill when it is used up, which pulls
 * packets and frames through that chain until something comes out. Seeking moves the demuxer,
 * normally to or before the target, resets the later stages and lets refill trim what lies too
 * early. State keeps all progress without a lock, so calls on one decoder must not overlap.
 */
#include "FFmpegDecoder.hpp"

#include "ByteSource.hpp"
#include "media/AudioFormat.hpp"
#include "media/MediaError.hpp"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

namespace media {
namespace {

constexpr int kIOBufferSize = 64 * 1024;
// Damaged packets are skipped, as players do; this many in a row means the data is not audio.
constexpr int kMaxConsecutiveBadPackets = 64;

// FFmpeg reports damaged input on stderr; the decoder reports it as an error value instead.
void quietLibraryLogs() {
    // The log level is global to FFmpeg in this process, so setting it once covers all decoders.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

std::string describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

foundation::Error decodeError(std::string what, int code) {
    return makeMediaError(MediaErrorCode::decodeFailed, what + ": " + describe(code));
}

}  // namespace

struct FFmpegDecoder::State {
    std::shared_ptr<ByteSource> source;
    std::int64_t sourcePosition = 0;
    // FFmpeg passes on just an error number, so this flag is how openInput and refill tell a
    // failing source from damaged media.
    bool sourceFailed = false;
    std::optional<foundation::Error> sourceError;  // why the byte source failed

    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwrContext* resampler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int streamIndex = -1;
    AVRational timeBase{1, 1};

    DecodedStreamInfo info;
    // Refilled from the start, so it must be used up first: resample overwrites whatever is left.
    std::vector<float> pending;     // resampled frames not handed out yet
    std::size_t pendingOffset = 0;  // in floats
    bool demuxerDone = false;
    bool decoderDrained = false;
    bool resamplerFlushed = false;
    std::optional<double> trimBeforeSeconds;  // after a seek: drop what comes before the target

    // Runs for half-opened states too, since each of these calls or checks copes with null. The
    // I/O context goes after the format that reads through it, and its buffer is taken from
    // io->buffer because FFmpeg may have replaced the one allocated in openInput.
    ~State() {
        av_frame_free(&frame);
        av_packet_free(&packet);
        swr_free(&resampler);
        avcodec_free_context(&codec);
        if (format != nullptr) avformat_close_input(&format);
        if (io != nullptr) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    static int readPacket(void* opaque, std::uint8_t* buffer, int size) {
        auto* state = static_cast<State*>(opaque);
        auto result = state->source->read(state->sourcePosition, buffer, static_cast<std::size_t>(size));
        if (!result) {
            state->sourceFailed = true;
            state->sourceError = result.error();
            return AVERROR(EIO);
        }
        // The end has to be reported as a code of its own, as FFmpeg does not take 0 bytes for the
        // end.
        if (*result == 0) return AVERROR_EOF;
        state->sourcePosition += static_cast<std::int64_t>(*result);
        return static_cast<int>(*result);
    }

    static std::int64_t seekSource(void* opaque, std::int64_t offset, int whence) {
        auto* state = static_cast<State*>(opaque);
        const auto size = state->source->size();
        // FFmpeg may add the force bit to the request; it makes no difference here and would hide
        // the case.
        switch (whence & ~AVSEEK_FORCE) {
            case AVSEEK_SIZE:
                // A question about the length, which must leave the position alone; -1 says that
                // it is unknown.
                return size ? *size : -1;
            case SEEK_SET:
                state->sourcePosition = offset;
                break;
            case SEEK_CUR:
                state->sourcePosition += offset;
                break;
            case SEEK_END:
                if (!size) return -1;
                // With 1000 bytes and an offset of -128 the next read starts at 872.
                state->sourcePosition = *size + offset;
                break;
            default:
                return -1;
        }
        return state->sourcePosition;
    }

    foundation::Error sourceFailure() const {
        return sourceError
                   ? *sourceError
                   : makeMediaError(MediaErrorCode::contentIsUnavailable, "the media could not be loaded");
    }

    std::expected<void, foundation::Error> openInput(const char* path) {
        // Allocated by hand, because the custom I/O and flags have to be in place before the input
        // is opened.
        format = avformat_alloc_context();
        if (format == nullptr)
            return std::unexpected(makeMediaError(MediaErrorCode::unknown, "out of memory"));
        if (source) {
            auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIOBufferSize));
            io = avio_alloc_context(buffer, kIOBufferSize, 0, this, &State::readPacket, nullptr,
                                    &State::seekSource);
            if (io == nullptr) {
                av_free(buffer);
                return std::unexpected(makeMediaError(MediaErrorCode::unknown, "out of memory"));
            }
            format->pb = io;
            format->flags |= AVFMT_FLAG_CUSTOM_IO;
            // A stream is ready once its format is known: do not read seconds of it first.
            format->max_analyze_duration = AV_TIME_BASE / 4;
        }
        int status = avformat_open_input(&format, path, nullptr, nullptr);
        if (status < 0) {
            format = nullptr;  // freed by the failed open
            if (sourceFailed) return std::unexpected(sourceFailure());
            return std::unexpected(makeMediaError(MediaErrorCode::fileFormatNotRecognized,
                                                  "not a media file: " + describe(status)));
        }
        status = avformat_find_stream_info(format, nullptr);
        if (status < 0) return std::unexpected(decodeError("no stream information", status));
        return openDecoder();
    }

    std::expected<void, foundation::Error> openDecoder() {
        const AVCodec* decoder = nullptr;
        streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
        if (streamIndex < 0 || decoder == nullptr) {
            return std::unexpected(makeMediaError(MediaErrorCode::fileFormatNotRecognized,
                                                  "no audio stream that can be decoded"));
        }
        AVStream* stream = format->streams[streamIndex];
        timeBase = stream->time_base;
        codec = avcodec_alloc_context3(decoder);
        if (codec == nullptr)
            return std::unexpected(makeMediaError(MediaErrorCode::unknown, "out of memory"));
        int status = avcodec_parameters_to_context(codec, stream->codecpar);
        if (status >= 0) status = avcodec_open2(codec, decoder, nullptr);
        if (status < 0) return std::unexpected(decodeError("the decoder did not open", status));
        // The sample rate is a divisor in samplesToTrim and the channel count shapes the
        // resampler, so neither may be zero.
        if (codec->sample_rate <= 0 || codec->ch_layout.nb_channels <= 0) {
            return std::unexpected(makeMediaError(MediaErrorCode::fileFormatNotRecognized,
                                                  "audio without a sample rate or channels"));
        }
        packet = av_packet_alloc();
        frame = av_frame_alloc();
        if (packet == nullptr || frame == nullptr)
            return std::unexpected(makeMediaError(MediaErrorCode::unknown, "out of memory"));

        info.sourceSampleRate = codec->sample_rate;
        info.sourceChannels = codec->ch_layout.nb_channels;
        info.codecName = decoder->name;
        info.containerName = format->iformat != nullptr ? format->iformat->name : "";
        // The stream's own length counts in its time base: 441000 at 1/44100 is 10 seconds. The
        // container's length, in microseconds, is the fallback, and with neither the duration
        // keeps its initial value.
        if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0) {
            info.durationSeconds = static_cast<double>(stream->duration) * av_q2d(timeBase);
        } else if (format->duration != AV_NOPTS_VALUE && format->duration > 0) {
            info.durationSeconds = static_cast<double>(format->duration) / AV_TIME_BASE;
        }
        return openResampler();
    }

    std::expected<void, foundation::Error> openResampler() {
        // Seeking rebuilds the resampler too, so samples buffered inside the old one cannot leak
        // into the new position.
        swr_free(&resampler);
        AVChannelLayout input{};
        // Without a known channel order just the count is usable, so the usual layout for that
        // count is assumed.
        if (codec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
            av_channel_layout_default(&input, codec->ch_layout.nb_channels);
        } else {
            av_channel_layout_copy(&input, &codec->ch_layout);
        }
        AVChannelLayout output{};
        av_channel_layout_default(&output, AudioFormat::kChannels);
        int status = swr_alloc_set_opts2(&resampler, &output, AV_SAMPLE_FMT_FLT, AudioFormat::kSampleRate,
                                         &input, codec->sample_fmt, codec->sample_rate, 0, nullptr);
        av_channel_layout_uninit(&input);
        av_channel_layout_uninit(&output);
        if (status >= 0 && codec->ch_layout.nb_channels == 1) {
            // Mono plays at full level on both sides, not mixed down by 3 dB as a centre channel.
            const double matrix[AudioFormat::kChannels] = {1.0, 1.0};
            // The matrix has to be set between allocating and initialising the resampler; swr_init
            // reads it.
            status = swr_set_matrix(resampler, matrix, 1);
        }
        if (status >= 0) status = swr_init(resampler);
        if (status < 0) return std::unexpected(decodeError("the resampler did not open", status));
        resamplerFlushed = false;
        return {};
    }

    // Resamples `count` input samples starting at `skip` of the current frame (nothing: flush).
    std::expected<void, foundation::Error> resample(const AVFrame* input, int skip) {
        const int inputSamples = input != nullptr ? input->nb_samples - skip : 0;
        // An upper bound that includes samples the resampler still holds, with some slack; pending
        // is cut down to the real number after converting.
        const int capacity = swr_get_out_samples(resampler, inputSamples) + 32;
        pending.resize(static_cast<std::size_t>(capacity) * AudioFormat::kChannels);
        pendingOffset = 0;
        std::uint8_t* out = reinterpret_cast<std::uint8_t*>(pending.data());
        const std::uint8_t* planes[AV_NUM_DATA_POINTERS] = {};
        int produced = 0;
        if (input != nullptr) {
            const int bytesPerSample = av_get_bytes_per_sample(static_cast<AVSampleFormat>(input->format));
            const bool planar = av_sample_fmt_is_planar(static_cast<AVSampleFormat>(input->format)) != 0;
            const int channels = input->ch_layout.nb_channels;
            const int planeCount = planar ? std::min(channels, AV_NUM_DATA_POINTERS) : 1;
            // Skipping 100 samples of 16-bit stereo moves 200 bytes in each of two planes, or 400
            // bytes in one interleaved block.
            const int step = planar ? bytesPerSample : bytesPerSample * channels;
            for (int plane = 0; plane < planeCount; ++plane)
                planes[plane] = input->extended_data[plane] + skip * step;
            produced = swr_convert(resampler, &out, capacity, planes, inputSamples);
        } else {
            produced = swr_convert(resampler, &out, capacity, nullptr, 0);
        }
        if (produced < 0) return std::unexpected(decodeError("resampling failed", produced));
        pending.resize(static_cast<std::size_t>(produced) * AudioFormat::kChannels);
        return {};
    }

    // Input samples of the frame that lie before the seek target.
    int samplesToTrim(const AVFrame* decoded) {
        if (!trimBeforeSeconds) return 0;
        const std::int64_t pts = decoded->best_effort_timestamp;
        if (pts == AV_NOPTS_VALUE) {
            // Without a timestamp the frame cannot be placed, so trimming ends and playback starts
            // with this frame whole.
            trimBeforeSeconds.reset();
            return 0;
        }
        const double start = static_cast<double>(pts) * av_q2d(timeBase);
        const double end = start + static_cast<double>(decoded->nb_samples) / codec->sample_rate;
        // The whole frame is too early; the target stays set so that the next frame is checked as
        // well.
        if (end <= *trimBeforeSeconds) return decoded->nb_samples;
        // With a target of 1.0 s, a frame of 1024 samples at 44100 Hz that starts at 0.99 s loses
        // 441 and keeps 583. A frame that starts after the target gives a negative number, raised
        // to 0.
        const int skip =
            std::max(0, static_cast<int>(std::llround((*trimBeforeSeconds - start) * codec->sample_rate)));
        trimBeforeSeconds.reset();
        return std::min(skip, decoded->nb_samples);
    }

    // Makes more resampled frames available; false at the end of the media.
    std::expected<bool, foundation::Error> refill() {
        int badPackets = 0;
        // Asks the decoder first and feeds it a packet only when it wants more, because one packet
        // can yield several frames or none. Each pass returns or goes round again with the codec,
        // demuxer or resampler moved on.
        while (true) {
            int status = avcodec_receive_frame(codec, frame);
            if (status == 0) {
                const int skip = samplesToTrim(frame);
                if (skip >= frame->nb_samples) {
                    av_frame_unref(frame);
                    continue;
                }
                auto resampled = resample(frame, skip);
                av_frame_unref(frame);
                if (!resampled) return std::unexpected(resampled.error());
                if (!pending.empty()) return true;
                // The resampler may swallow a short frame without giving anything back yet.
                continue;
            }
            if (status == AVERROR_EOF) {
                decoderDrained = true;
                // The tail is fetched once: the first end of stream flushes the resampler, and a
                // later call stops here.
                if (resamplerFlushed) return false;
                resamplerFlushed = true;
                auto flushed = resample(nullptr, 0);
                if (!flushed) return std::unexpected(flushed.error());
                return !pending.empty();
            }
            if (status != AVERROR(EAGAIN)) return std::unexpected(decodeError("decoding failed", status));
            if (demuxerDone) {
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            status = av_read_frame(format, packet);
            if (status < 0) {
                if (sourceFailed) return std::unexpected(sourceFailure());
                // The end, or data that breaks off (a truncated file): play what was decoded.
                demuxerDone = true;
                // A null packet switches the decoder to draining, so frames it has delayed still
                // come out before it reports the end.
                avcodec_send_packet(codec, nullptr);
                continue;
            }
            if (packet->stream_index != streamIndex) {
                av_packet_unref(packet);
                continue;
            }
            status = avcodec_send_packet(codec, packet);
            av_packet_unref(packet);
            if (status == AVERROR_INVALIDDATA) {
                // Within one call, 64 bad packets in a row are skipped and the 65th gives up; a
                // packet the decoder accepts sets the count back to 0.
                if (++badPackets > kMaxConsecutiveBadPackets)
                    return std::unexpected(decodeError("the data is damaged", status));
                continue;
            }
            if (status < 0 && status != AVERROR(EAGAIN))
                return std::unexpected(decodeError("decoding failed", status));
            badPackets = 0;
        }
    }
};

FFmpegDecoder::FFmpegDecoder(std::unique_ptr<State> state) : state_(std::move(state)) {}
FFmpegDecoder::~FFmpegDecoder() = default;

std::expected<std::unique_ptr<FFmpegDecoder>, foundation::Error> FFmpegDecoder::open(
    const std::filesystem::path& path) {
    std::error_code ignored;
    // Checked up front so that a missing file gets its own error; the error_code overload keeps
    // the check from throwing.
    if (!std::filesystem::is_regular_file(path, ignored)) {
        return std::unexpected(makeMediaError(MediaErrorCode::fileNotFound, "no file at " + path.string()));
    }
    quietLibraryLogs();
    auto state = std::make_unique<State>();
    if (auto opened = state->openInput(path.c_str()); !opened) return std::unexpected(opened.error());
    return std::unique_ptr<FFmpegDecoder>(new FFmpegDecoder(std::move(state)));
}

std::expected<std::unique_ptr<FFmpegDecoder>, foundation::Error> FFmpegDecoder::open(
    std::shared_ptr<ByteSource> source) {
    quietLibraryLogs();
    auto state = std::make_unique<State>();
    // Set before openInput, which takes the custom I/O path when a source is present.
    state->source = std::move(source);
    if (auto opened = state->openInput(nullptr); !opened) return std::unexpected(opened.error());
    return std::unique_ptr<FFmpegDecoder>(new FFmpegDecoder(std::move(state)));
}

const DecodedStreamInfo& FFmpegDecoder::info() const { return state_->info; }

std::expected<std::size_t, foundation::Error> FFmpegDecoder::read(float* out, std::size_t frames) {
    auto& state = *state_;
    std::size_t written = 0;
    while (written < frames) {
        if (state.pendingOffset >= state.pending.size()) {
            auto more = state.refill();
            if (!more) {
                if (written > 0) return written;  // hand out what came before the fault first
                return std::unexpected(more.error());
            }
            if (!*more) break;
            continue;
        }
        // Offsets count floats and the caller counts frames: in stereo, 960 floats with an offset
        // of 160 leave 400 frames.
        const std::size_t available = (state.pending.size() - state.pendingOffset) / AudioFormat::kChannels;
        const std::size_t count = std::min(available, frames - written);
        std::memcpy(out + written * AudioFormat::kChannels, state.pending.data() + state.pendingOffset,
                    count * AudioFormat::kChannels * sizeof(float));
        state.pendingOffset += count * AudioFormat::kChannels;
        written += count;
    }
    return written;
}

std::expected<void, foundation::Error> FFmpegDecoder::seek(double seconds) {
    auto& state = *state_;
    // Negative and non-finite targets go to the start.
    const double target = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    // At a time base of 1/44100, 2.5 seconds is timestamp 110250.
    const auto timestamp = static_cast<std::int64_t>(target / av_q2d(state.timeBase));
    int status = av_seek_frame(state.format, state.streamIndex, timestamp, AVSEEK_FLAG_BACKWARD);
    // The fallback accepts any position the demuxer can reach, even one after the target.
    if (status < 0)
        status = avformat_seek_file(state.format, state.streamIndex, INT64_MIN, timestamp, INT64_MAX, 0);
    // A failed seek returns before the frames already decoded are dropped.
    if (status < 0) return std::unexpected(decodeError("seeking failed", status));
    // The codec may still hold frames from the old position, which would otherwise be heard after
    // the seek.
    avcodec_flush_buffers(state.codec);
    state.pending.clear();
    state.pendingOffset = 0;
    state.demuxerDone = false;
    state.decoderDrained = false;
    // At 0 nothing is trimmed, so frames with timestamps below zero are kept, as after opening.
    state.trimBeforeSeconds = target > 0 ? std::optional<double>(target) : std::nullopt;
    return state.openResampler();
}

}  // namespace media
