/*
 * Turns encoded sprites into chains of premultiplied, ever smaller bitmaps, on worker threads or
 * on the caller's own. Prepare queues a job and starts the threads at first need, Work runs the
 * queued jobs, and Take hands over the result and forgets the job. The mutex guards the queue and
 * the flags that both sides touch, while workers stay away from the job map. Shown and the Sweep
 * calls after it let go of finished jobs that nobody took.
 */
#include "engine/graphics/picture_decoder.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/graphics/sdl_support.h"

namespace plexo::engine {
namespace {

constexpr int kSmallestLevel = 8;
/// Pictures that nobody took by then were named by the scene's content but are not in sight.
constexpr int kSweepsKept = 30;

void Premultiply(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 is 25600, and (25600 + 127) / 255
        // gives 100.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void MakeGrey(Bitmap& bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        // The weights add up to 256, so white stays 255 and no grey exceeds its premultiplied
        // alpha.
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
    }
}

Bitmap Halved(const Bitmap& bitmap) {
    // Rounds up, so 5 becomes 3 and a side of 1 stays 1.
    Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
    Check(SDL_SoftStretchLinear(SurfaceOver(bitmap).get(), nullptr, SurfaceOver(half).get(), nullptr));
    return half;
}

/// Two pictures at a time are done well within the frames that a scene waits anyway, and each one decoded at once
/// holds its picture several times over.
unsigned ThreadCount() {
    return std::thread::hardware_concurrency() > 3 ? 2 : 1;
}

/// Large blocks freed on the decoding threads would otherwise stay with those threads' pools once glibc has raised
/// its threshold for mapping them, which holds on to several pictures' worth of memory for good.
void MapLargeBlocks() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

std::vector<Bitmap> TextureLevels(const Sprite& sprite, bool grey) {
    std::vector<Bitmap> levels;
    Bitmap& first = levels.emplace_back(sprite.Decode());
    // Comes before the halving, so that the hidden colour of transparent pixels cannot bleed into
    // the smaller levels.
    Premultiply(first);
    if (grey) MakeGrey(first);
    // 100 by 40 gives 50 by 20 and 25 by 10, then stops, because 10 is below 16.
    while (std::min(levels.back().width, levels.back().height) >= 2 * kSmallestLevel) {
        levels.push_back(Halved(levels.back()));
    }
    return levels;
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(_mutex);
        // Set under the lock, or a worker that has just tested its condition could miss the
        // wake-up. Pictures still queued are dropped, and one being decoded is finished before the
        // join returns.
        _stopping = true;
    }
    _queued.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

bool PictureDecoder::Prepare(Asset<Sprite> sprite) {
    if (!sprite) return false;
    if (const auto found = _jobs.find(sprite.get()); found != _jobs.end()) {
        const std::scoped_lock lock(_mutex);
        return !found->second->done;
    }
    if (_threads.empty()) {
        MapLargeBlocks();
        for (unsigned i = 0; i < ThreadCount(); ++i) _threads.emplace_back(&PictureDecoder::Work, this);
    }
    auto job = std::make_unique<Job>();
    job->sprite = std::move(sprite);
    const std::scoped_lock lock(_mutex);
    _queue.push_back(job.get());
    _jobs.emplace(job->sprite.get(), std::move(job));
    _queued.notify_one();
    return true;
}

bool PictureDecoder::IsIdle() {
    const std::scoped_lock lock(_mutex);
    return std::ranges::all_of(_jobs, [](const auto& job) { return job.second->done; });
}

void PictureDecoder::Shown() {
    for (auto& [sprite, job] : _jobs) {
        if (!job->sweepsShown) job->sweepsShown = 0;
    }
}

void PictureDecoder::Sweep() {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_jobs, [](const auto& entry) {
        Job& job = *entry.second;
        // A job counts only once Shown has marked it, and goes at the 31st sweep after that. An
        // unfinished one stays, because the queue or a worker still points to it.
        return job.sweepsShown && ++*job.sweepsShown > kSweepsKept && job.done;
    });
}

std::optional<std::vector<Bitmap>> PictureDecoder::Take(const Sprite& sprite) {
    const auto found = _jobs.find(&sprite);
    if (found == _jobs.end()) return std::nullopt;
    const std::unique_ptr<Job> job = [&] {
        std::unique_lock lock(_mutex);
        if (!found->second->started) {
            // Once out of the queue no worker can start it, so it is decoded below without the
            // lock.
            std::erase(_queue, found->second.get());
        } else {
            _finished.wait(lock, [&] { return found->second->done; });
        }
        return std::move(found->second);
    }();
    // Comes before the rethrow, so a failed picture is forgotten too and a second Take returns
    // nothing.
    _jobs.erase(found);
    if (!job->done) Run(*job);
    if (job->error) std::rethrow_exception(job->error);
    return std::move(job->levels);
}

void PictureDecoder::Work() {
    while (true) {
        Job* job = nullptr;
        {
            std::unique_lock lock(_mutex);
            _queued.wait(lock, [&] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = _queue.front();
            _queue.pop_front();
            job->started = true;
        }
        std::vector<Bitmap> levels;
        std::exception_ptr error;
        try {
            levels = TextureLevels(*job->sprite, false);
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::scoped_lock lock(_mutex);
            job->levels = std::move(levels);
            job->error = error;
            // Once the lock is released the job may be taken and destroyed, so the worker does not
            // touch it again.
            job->done = true;
        }
        _finished.notify_all();
    }
}

void PictureDecoder::Run(Job& job) {
    try {
        job.levels = TextureLevels(*job.sprite, false);
    } catch (...) {
        job.error = std::current_exception();
    }
    job.done = true;
}

}  // namespace plexo::engine
