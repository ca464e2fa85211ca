#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Services/ContentAPI/Domain/ContentCoding.hpp"
#include "foundation/CodingTraits.hpp"
#include "foundation/Data.hpp"
#include "foundation/Date.hpp"
#include "foundation/DispatchQueue.hpp"
#include "foundation/JSONArrayPieces.hpp"
#include "foundation/JSONView.hpp"

namespace zova::AppDomain {

// The fast way of reading catalogue records: straight from a parsed JSON view, by the very rules
// of the records' `decode` (keys from snake case, the content date rule, strict, optional and
// lenient fields), but telling only whether it read. A caller whose read fails decodes again
// with the full decoder, which names the failure precisely. Records provide
//     static bool readFast(const foundation::JSONView& json, T& out);   // fills `out`
// derived, like their `decode` and `encode`, from the record's field table (RecordFields.hpp).
template <class T>
struct FastReader {
    static bool read(const foundation::JSONView& json, T& out) requires requires {
        { T::readFast(json, out) } -> std::same_as<bool>;
    }
    { return T::readFast(json, out); }
};

inline constexpr auto kContentKeys = foundation::KeyDecodingStrategy::convertFromSnakeCase;

template <>
struct FastReader<bool> {
    static bool read(const foundation::JSONView& json, bool& out) {
        auto value = json.boolValue();
        if (value) out = *value;
        return value.has_value();
    }
};

template <>
struct FastReader<std::int64_t> {
    static bool read(const foundation::JSONView& json, std::int64_t& out) {
        auto value = json.int64Value();
        if (value) out = *value;
        return value.has_value();
    }
};

template <>
struct FastReader<double> {
    static bool read(const foundation::JSONView& json, double& out) {
        auto value = json.doubleValue();
        if (value) out = *value;
        return value.has_value();
    }
};

template <>
struct FastReader<std::string> {
    static bool read(const foundation::JSONView& json, std::string& out) {
        auto text = json.stringValue();
        if (text) out.assign(text->data(), text->size());
        return text.has_value();
    }
};

template <>
struct FastReader<foundation::Date> {
    static bool read(const foundation::JSONView& json, foundation::Date& out) {
        auto text = json.stringValue();
        if (!text) return false;
        auto date = ContentCoding::parseDate(*text);
        if (date) out = *date;
        return date.has_value();
    }
};

template <class E>
requires foundation::RawValueCodable<E>
struct FastReader<E> {
    static bool read(const foundation::JSONView& json, E& out) {
        auto text = json.stringValue();
        if (!text) return false;
        auto value = foundation::RawValueCoding<E>::fromRawValue(std::string(*text));
        if (value) out = *value;
        return value.has_value();
    }
};

template <class T>
struct FastReader<std::vector<T>> {
    static bool read(const foundation::JSONView& json, std::vector<T>& out) {
        if (!json.isArray()) return false;
        out.clear();
        out.reserve(json.count());
        for (const auto element : json) {
            if (!FastReader<T>::read(element, out.emplace_back())) return false;
        }
        return true;
    }
};

// How many threads read a top list of `elements` records: one (the calling thread alone) below
// a few thousand records, where waking threads costs more than it saves; else one per
// `kListRecordsPerThread` records, at most one per hardware thread and at most
// `kListThreadMaximum` (the app's malloc arenas: more threads would wait for one).
inline constexpr std::size_t kListRecordsPerThread = 1000;
inline constexpr std::size_t kListThreadMaximum = 12;
std::size_t listThreadCount(std::size_t elements);
// The most threads a list is read on: one per hardware thread, at most `kListThreadMaximum`.
std::size_t listThreadLimit();

namespace detail {

// The shared state of a long list read on several threads. Two steps come before any record is
// read, and run side by side: one thread finds the records in the parsed document (each a step
// along the array) and makes each block known as soon as it is complete, and one sizes the
// result (the first touch of several megabytes). Finding is far quicker than reading, so the
// readers start on the first blocks long before the walk ends.
class ListReading {
public:
    explicit ListReading(std::size_t count) : elements_(count) {}

    const foundation::JSONView& operator[](std::size_t index) const { return elements_[index]; }

    // Called by one thread: finds the elements of `json` in order. False (and the read failed)
    // when the array holds another count than it said.
    bool find(const foundation::JSONView& json, std::size_t block);
    // Runs `sizeResult` unless another thread has taken it, and tells the waiting readers when
    // it is done. A throw fails the read (nobody waits for a result that never comes) and goes on.
    template <class F>
    void sizeOnce(F&& sizeResult) {
        if (sizingTaken_.exchange(true)) return;
        try {
            sizeResult();
        } catch (...) {
            fail();
            throw;
        }
        sized_.store(true, std::memory_order_release);
    }
    // Waits until the result is sized and the elements below `end` are known; false once the
    // read failed. Only ever waits for a step a running thread has taken.
    bool waitFor(std::size_t end) const;

    void fail() { failed_.store(true, std::memory_order_relaxed); }
    bool failed() const { return failed_.load(std::memory_order_relaxed); }

private:
    std::vector<foundation::JSONView> elements_;
    std::atomic<std::size_t> found_{0};
    std::atomic<bool> sizingTaken_{false};
    std::atomic<bool> sized_{false};
    std::atomic<bool> failed_{false};
};

}  // namespace detail

// A top list (the records of a response, cache file or shipped list): read as
// FastReader<std::vector<T>> reads it, long lists on several threads. The first iteration walks
// the array and the second sizes the result (whichever of them ends first takes the sizing when
// nobody has); the threads take contiguous blocks of records in turn as the walk reaches them
// (one that starts late takes fewer) and read each record into its own place of the result, so
// the result is the one the calling thread alone would give. The parsed document is only read,
// which simdjson allows from several threads at once; each record's reader keeps its state on
// its own stack. The first record that does not read stops the other threads, and the list
// fails, as it does on one thread.
template <class T>
bool fastReadList(const foundation::JSONView& json, std::vector<T>& out) {
    static constexpr std::size_t kBlock = 128;
    if (!json.isArray()) return false;
    const std::size_t count = json.count();
    const std::size_t threads = listThreadCount(count);
    if (threads < 2) return FastReader<std::vector<T>>::read(json, out);
    detail::ListReading list(count);
    const auto sizeResult = [&] {
        out.clear();
        out.resize(count);
    };
    const std::size_t blocks = (count + kBlock - 1) / kBlock;
    std::atomic<std::size_t> nextBlock{0};
    foundation::DispatchQueue::concurrentPerform(threads, [&](std::size_t iteration) {
        if (iteration == 0 && !list.find(json, kBlock)) return;
        if (iteration <= 1) list.sizeOnce(sizeResult);
        for (std::size_t block; (block = nextBlock.fetch_add(1, std::memory_order_relaxed)) < blocks;) {
            const std::size_t end = std::min(count, (block + 1) * kBlock);
            if (!list.waitFor(end)) return;
            for (std::size_t index = block * kBlock; index < end; ++index) {
                if (list.failed()) return;
                if (!FastReader<T>::read(list[index], out[index])) list.fail();
            }
        }
    });
    return !list.failed();
}

// Envelopes shorter than this are parsed whole without a look: cutting them into pieces pays off
// only for thousands of records (two thousand cards take about 800 KB).
inline constexpr std::size_t kPiecewiseListMinimumBytes = 256 << 10;
inline constexpr std::size_t kPiecewiseBytesPerPiece = 64 << 10;

// How an envelope of `bytes` is read piece by piece: four pieces a thread, each of at least
// `kPiecewiseBytesPerPiece`, on at most `listThreadLimit()` threads. Fewer than two threads: not
// piece by piece at all.
struct PiecewiseShape {
    std::size_t pieces = 0;
    std::size_t threads = 0;
};
PiecewiseShape piecewiseShape(std::size_t bytes);

namespace detail {

enum class PiecesRead { read, notParsed, notRead };

// The records of every piece of `cut` read into `out` on `threads` threads, in two rounds: the
// threads take pieces in turn and parse them (a thread the system holds back leaves its later
// pieces to others); the thread that parses the last one sizes the result from the pieces'
// counts; then the threads take pieces again and read each one's records into their places, so
// that the result is the one a single thread would give. No thread waits for a step that no
// running thread has taken: every piece is taken before anyone waits for the sizing.
template <class T>
PiecesRead readPieces(const foundation::JSONArrayPieces& cut, const foundation::JSONParserPool& parsers,
                      std::size_t threads, std::vector<T>& out) {
    const auto& pieces = cut.pieces();
    std::vector<std::optional<foundation::JSONDocument>> documents(pieces.size());
    std::vector<std::size_t> offsets(pieces.size() + 1, 0);
    std::atomic<std::size_t> nextParse{0}, parsed{0}, nextRead{0};
    std::atomic<bool> sized{false}, notParsed{false}, notRead{false};
    const auto sizeResult = [&] {
        for (std::size_t index = 0; index < pieces.size(); ++index)
            offsets[index + 1] = offsets[index] + documents[index]->root().count();
        try {
            out.resize(offsets.back());
        } catch (...) {
            notParsed.store(true);  // nobody waits for a result that is never sized
            throw;
        }
        sized.store(true, std::memory_order_release);
    };
    const auto readPiece = [&](std::size_t index) {
        std::size_t at = offsets[index];
        for (const auto element : documents[index]->root()) {
            if (notRead.load(std::memory_order_relaxed) || !FastReader<T>::read(element, out[at++]))
                return false;
        }
        return true;
    };
    foundation::DispatchQueue::concurrentPerform(threads, [&](std::size_t) {
        for (std::size_t index; !notParsed.load() && (index = nextParse.fetch_add(1)) < pieces.size();) {
            try {
                documents[index] = foundation::JSONArrayPieces::parse(pieces[index], parsers);
            } catch (...) {
                notParsed.store(true);  // its piece never counts as parsed: nobody may wait for it
                throw;
            }
            if (!documents[index])
                notParsed.store(true);
            else if (parsed.fetch_add(1) + 1 == pieces.size())
                sizeResult();
        }
        while (!sized.load(std::memory_order_acquire)) {
            if (notParsed.load()) return;
            std::this_thread::yield();
        }
        for (std::size_t index; !notRead.load() && (index = nextRead.fetch_add(1)) < pieces.size();) {
            if (!readPiece(index)) notRead.store(true);
        }
    });
    if (notParsed.load()) return PiecesRead::notParsed;
    return notRead.load() ? PiecesRead::notRead : PiecesRead::read;
}

}  // namespace detail

// A long list envelope, {"data": [ … ]}, read piece by piece: its text cut between records
// (foundation::JSONArrayPieces) into four pieces a thread, each parsed and its records read by
// the threads side by side (detail::readPieces), so that the parse, too, runs side by side. The
// cut is first guessed (no walk at all); when a guessed piece does not parse, the text is cut
// again by walking it. Nothing when the bytes are short or have another shape, or when a piece
// of the walked cut does not parse or any record does not read: the caller then parses the whole
// text (and there finds the precise error, if any).
template <class T>
std::optional<std::vector<T>> readListPiecewise(const foundation::Data& bytes,
                                                const foundation::JSONParserPool& parsers) {
    if (bytes.size() < kPiecewiseListMinimumBytes) return std::nullopt;
    const auto [pieces, threads] = piecewiseShape(bytes.size());
    if (threads < 2) return std::nullopt;
    std::vector<T> out;
    if (const auto guessed = foundation::JSONArrayPieces::guess(bytes, "data", pieces)) {
        const auto read = detail::readPieces(*guessed, parsers, threads, out);
        if (read == detail::PiecesRead::read) return out;
        if (read == detail::PiecesRead::notRead) return std::nullopt;
    }
    const auto cut = foundation::JSONArrayPieces::cut(bytes, "data", pieces, kListRecordsPerThread / 4);
    if (!cut || detail::readPieces(*cut, parsers, std::min(threads, cut->pieces().size()), out) !=
                    detail::PiecesRead::read)
        return std::nullopt;
    return out;
}

// The value of `json` read into a new T, or nothing.
template <class T>
std::optional<T> fastRead(const foundation::JSONView& json) {
    std::optional<T> value(std::in_place);
    if (!FastReader<T>::read(json, *value)) return std::nullopt;
    return value;
}

// A required field: absent, null or unreadable fails.
template <class T>
bool fastRequired(const foundation::JSONObjectView& object, std::string_view key, T& out) {
    auto member = object.member(key, kContentKeys);
    return member && FastReader<T>::read(*member, out);
}

// An optional field: absent or null gives none; a present value must read.
template <class T>
bool fastOptional(const foundation::JSONObjectView& object, std::string_view key, std::optional<T>& out) {
    auto member = object.member(key, kContentKeys);
    if (!member || member->isNull()) {
        out.reset();
        return true;
    }
    return FastReader<T>::read(*member, out.emplace());
}

// A lenient field: whatever goes wrong gives none.
template <class T>
std::optional<T> fastLenient(const foundation::JSONObjectView& object, std::string_view key) {
    auto member = object.member(key, kContentKeys);
    if (!member || member->isNull()) return std::nullopt;
    return fastRead<T>(*member);
}

}  // namespace zova::AppDomain
