// SPDX-FileCopyrightText: 2026 Example Maker
// SPDX-License-Identifier: Apache-2.0
#include "workbook/internal/zip_part.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

namespace sw::internal {

namespace {

// Entries from this size on are decoded on a second thread; below it a thread costs more
// than it saves.
constexpr std::uint64_t kPrefetchFrom = std::uint64_t{8} << 20;
// The decoder runs at most this many pieces ahead; small enough that a piece is still in the
// cache when the parser copies it.
constexpr std::size_t kPieces = 4;
constexpr std::size_t kPieceSize = std::size_t{256} << 10;

}  // namespace

// Decodes the stream on its own thread into a ring of pieces. The parser's thread takes them in
// order; each piece carries the stream's result for it (bytes, end, or error).
class ZipPartSource::Prefetcher {
  public:
    explicit Prefetcher(ZipEntryStream stream)
        : stream_(std::move(stream)), worker_([this] { run(); }) {}

    ~Prefetcher() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }

    Prefetcher(const Prefetcher&) = delete;
    Prefetcher& operator=(const Prefetcher&) = delete;

    // As ZipEntryStream::read.
    std::expected<std::size_t, ZipError> read(char* buffer, std::size_t capacity) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return filled_ > taken_; });
        Piece& piece = pieces_[taken_ % kPieces];
        lock.unlock();
        if (piece.exception)
            std::rethrow_exception(piece.exception);
        if (piece.error)
            return std::unexpected(*piece.error);
        const std::size_t count = std::min(capacity, piece.size - piece.offset);
        std::char_traits<char>::copy(buffer, piece.data.data() + piece.offset, count);
        piece.offset += count;
        // An end piece (size 0) stays, so every later read reports the end again.
        if (piece.offset == piece.size && piece.size != 0) {
            lock.lock();
            ++taken_;
            lock.unlock();
            changed_.notify_all();
        }
        return count;
    }

  private:
    struct Piece {
        std::array<char, kPieceSize> data;
        std::size_t size = 0;
        std::size_t offset = 0;
        std::optional<ZipError> error;
        std::exception_ptr exception;  // such as std::bad_alloc, handed to the reader
    };

    void run() {
        for (std::uint64_t next = 0;; ++next) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stopping_ || next - taken_ < kPieces; });
                if (stopping_)
                    return;
            }
            // The piece is the worker's alone until it is published below.
            Piece& piece = pieces_[next % kPieces];
            piece.offset = 0;
            bool last = true;
            try {
                auto count = stream_.read(piece.data.data(), kPieceSize);
                piece.size = count ? *count : 0;
                if (!count)
                    piece.error = std::move(count.error());
                last = !count || *count == 0;
            } catch (...) {
                piece.size = 0;
                piece.exception = std::current_exception();
            }
            {
                const std::lock_guard lock(mutex_);
                filled_ = next + 1;
            }
            changed_.notify_all();
            if (last)
                return;
        }
    }

    ZipEntryStream stream_;
    std::array<Piece, kPieces> pieces_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t filled_ = 0;  // pieces published by the worker
    std::uint64_t taken_ = 0;   // pieces used up by the reader
    bool stopping_ = false;
    std::thread worker_;  // last: starts once everything above exists
};

ZipPartSource::ZipPartSource(ZipEntryStream stream) : sizeHint_(stream.declaredSize()) {
    if (sizeHint_ >= kPrefetchFrom)
        prefetcher_ = std::make_unique<Prefetcher>(std::move(stream));
    else
        stream_.emplace(std::move(stream));
}

ZipPartSource::~ZipPartSource() = default;

std::optional<std::size_t> ZipPartSource::read(char* buffer, std::size_t capacity) {
    if (error_)
        return std::nullopt;
    auto count =
        prefetcher_ ? prefetcher_->read(buffer, capacity) : stream_->read(buffer, capacity);
    if (!count) {
        error_ = std::move(count.error());
        return std::nullopt;
    }
    if (*count == 0)
        ended_ = true;
    return *count;
}

bool ZipPartSource::drain() {
    std::string scratch(std::size_t{64} << 10, '\0');
    while (!ended_ && !error_) {
        (void)read(scratch.data(), scratch.size());
    }
    return !error_;
}

}  // namespace sw::internal
