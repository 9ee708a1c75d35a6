/*
 * Splits a range into pieces and runs them on a shared pool of threads, the calling thread working
 * alongside the rest. Single-piece or nested ranges run in place; otherwise the caller publishes a
 * job under the mutex, wakes the workers, and each thread claims piece indices from an atomic
 * counter until none is left. The pool holds a single job at a time, so jobs must not overlap.
 */
#include "Engine/Render/RenderWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

namespace {

using PieceFn = void (*)(void*, int32_t, int32_t);

// Set while this thread takes pieces, so that a nested call runs in place instead of overwriting
// the job it is itself part of.
thread_local bool insidePiece = false;

// One job at a time, handed from the calling thread to the workers. A worker joins a job only
// while it is open; the caller closes it once every piece has ended and waits for the workers
// still inside to leave before it returns, so none reads the job after that.
class Pool {
public:
    ~Pool() { Resize(0); }

    int32_t Threads() const { return _threads; }

    void SetThreads(int32_t count) {
        _threads = std::max(count, 1);
        // Only lowering takes effect at once; a raised count starts threads in a later Run that
        // needs them.
        if (static_cast<int32_t>(_workers.size()) > _threads - 1) Resize(static_cast<std::size_t>(_threads - 1));
    }

    void Run(int32_t pieces, int32_t count, int32_t grain, PieceFn piece, void* body) {
        const std::size_t wanted = static_cast<std::size_t>(std::min(_threads, pieces) - 1);
        // Grows to the full thread count, not just to this job's need: with 8 threads and no
        // workers yet, a job of 3 pieces wants 2 but starts 7.
        if (_workers.size() < wanted) Resize(std::max(wanted, static_cast<std::size_t>(_threads - 1)));
        {
            std::lock_guard lock(_mutex);
            _piece = piece;
            _body = body;
            _count = count;
            _grain = grain;
            _pieces = pieces;
            _next.store(0, std::memory_order_relaxed);
            _ended.store(0, std::memory_order_relaxed);
            _failure = nullptr;
            _open = true;
            ++_generation;
        }
        _wake.notify_all();
        RunPieces();
        std::exception_ptr failure;
        {
            std::unique_lock lock(_mutex);
            _done.wait(lock, [&] { return _ended.load(std::memory_order_acquire) == _pieces; });
            _open = false;
            // All pieces may have ended while a worker is still about to claim an index; resetting
            // _next for another job at that moment would hand it a piece of that job.
            _done.wait(lock, [&] { return _inside == 0; });
            failure = _failure;
            _failure = nullptr;
        }
        if (failure) std::rethrow_exception(failure);
    }

private:
    void Resize(std::size_t workers) {
        if (workers < _workers.size()) {
            {
                std::lock_guard lock(_mutex);
                _stopping = true;
            }
            _wake.notify_all();
            // Every worker is joined, even when some are to stay: going from 7 to 3 stops all 7,
            // and the loop below starts 3 new ones.
            for (auto& t : _workers) t.join();
            _workers.clear();
            _stopping = false;
        }
        while (_workers.size() < workers) _workers.emplace_back([this] { Work(); });
    }

    void Work() {
        uint64_t seen = 0;
        std::unique_lock lock(_mutex);
        for (;;) {
            // The generation check keeps a worker that ran out of pieces from joining the same job
            // again while it is still open.
            _wake.wait(lock, [&] { return _stopping || (_open && _generation != seen); });
            if (_stopping) return;
            seen = _generation;
            ++_inside;
            lock.unlock();
            RunPieces();
            lock.lock();
            --_inside;
            if (_inside == 0) _done.notify_all();
        }
    }

    // Takes pieces until none is left.
    void RunPieces() {
        insidePiece = true;
        for (;;) {
            const int32_t index = _next.fetch_add(1, std::memory_order_relaxed);
            if (index >= _pieces) break;
            const int32_t begin = index * _grain;
            const int32_t end = std::min(_count, begin + _grain);
            try {
                _piece(_body, begin, end);
            } catch (...) {
                std::lock_guard lock(_failureMutex);
                if (!_failure) _failure = std::current_exception();
            }
            if (_ended.fetch_add(1, std::memory_order_acq_rel) + 1 == _pieces) {
                // Taking the mutex means the caller has either yet to test the count or is already
                // asleep, so this wake-up cannot be lost.
                std::lock_guard lock(_mutex);
                _done.notify_all();
            }
        }
        insidePiece = false;
    }

    int32_t _threads = std::max(1, static_cast<int32_t>(std::thread::hardware_concurrency()));
    std::vector<std::thread> _workers;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    bool _stopping = false;
    bool _open = false;
    uint64_t _generation = 0;
    int32_t _inside = 0;

    // The job; written only while no worker is inside one.
    PieceFn _piece = nullptr;
    void* _body = nullptr;
    int32_t _count = 0;
    int32_t _grain = 1;
    int32_t _pieces = 0;
    std::atomic<int32_t> _next{0};
    std::atomic<int32_t> _ended{0};
    std::mutex _failureMutex;
    std::exception_ptr _failure;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

int32_t RenderWorkers::ThreadCount() { return ThePool().Threads(); }

void RenderWorkers::SetThreadCount(int32_t count) { ThePool().SetThreads(count); }

int32_t RenderWorkers::RowGrain(int32_t width) {
    // About 16k pixels a piece: a 1080-pixel-wide frame makes 128 pieces of 15 rows.
    return std::max<int32_t>(1, 16384 / std::max<int32_t>(width, 1));
}

void RenderWorkers::Run(int32_t count, int32_t grain, Piece piece, void* body) {
    if (count <= 0) return;
    grain = std::max(grain, 1);
    // Rounds up without the overflow that adding grain first could cause: 100 rows by 15 give 99 /
    // 15 + 1 = 7 pieces, the last covering 90 to 100.
    const int32_t pieces = (count - 1) / grain + 1;
    Pool& pool = ThePool();
    if (pieces == 1 || pool.Threads() == 1 || insidePiece) {
        for (int32_t begin = 0; begin < count; begin += grain) piece(body, begin, std::min(count, begin + grain));
        return;
    }
    pool.Run(pieces, count, grain, piece, body);
}

}  // namespace Engine
