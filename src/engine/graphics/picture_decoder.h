#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace plexo::engine {

/// A sprite's picture as its textures take it: premultiplied, greyed if asked, then halved again and again. Throws
/// ContentError for a damaged picture.
std::vector<Bitmap> TextureLevels(const Sprite& sprite, bool grey);

/// Decodes the pictures of a scene that waits to be shown on threads of its own, so that its first frame only has to
/// hand them over. Pictures decoded ahead wait to be taken until a while after the scene shows, and are then let go.
class PictureDecoder {
public:
    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// Starts on the picture, unless it is on its way already. True while it is not decoded yet.
    bool Prepare(Asset<Sprite> sprite);
    /// Whether every picture asked for has been decoded.
    bool IsIdle();
    /// What has been prepared so far belongs to a scene that now shows.
    void Shown();
    /// Lets go of the pictures of scenes shown a while ago that were never taken. Once a frame.
    void Sweep();

    /// The levels of a picture decoded ahead, or nothing when it was not prepared. One still waiting its turn is
    /// decoded now, and one being decoded is waited for. Rethrows what decoding threw.
    std::optional<std::vector<Bitmap>> Take(const Sprite& sprite);

private:
    struct Job {
        Asset<Sprite> sprite;
        std::vector<Bitmap> levels;
        std::exception_ptr error;
        bool started = false;
        bool done = false;
        /// Sweeps since its scene showed.
        std::optional<int> sweepsShown;
    };

    void Work();
    static void Run(Job& job);

    std::mutex _mutex;
    std::condition_variable _queued;
    std::condition_variable _finished;
    std::deque<Job*> _queue;
    /// Only the game's thread adds or removes jobs, and so only it lets go of a sprite.
    std::map<const Sprite*, std::unique_ptr<Job>> _jobs;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

}  // namespace plexo::engine
