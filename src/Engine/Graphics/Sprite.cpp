#include "Engine/Graphics/Sprite.h"

#include "Engine/Assets/Files.h"
#include "Engine/Core/Time.h"

#include <nlohmann/json.hpp>

#include <malloc.h>
#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Engine {
namespace {
/// A picture read ahead and not drawn within this many frames is read again when it is. A game that has drawn nothing
/// for so long reads nothing ahead.
constexpr std::int64_t PreparedFrames = 300;

struct Preparation {
    const Sprite::Source* source;  ///< Baked pictures live as long as the program.
    std::int64_t frame;
};
/// Reads pictures in the background. A few long-lived threads keep the memory that the reading takes in few places.
class Readers {
public:
    static constexpr int Count = 3;

    Readers() {
        // The readers allocate from the one shared heap: a heap of each thread's own would keep what they free, and
        // the game would grow by a few megabytes every hundred levels.
        mallopt(M_ARENA_MAX, 1);
        for (int index = 0; index < Count; ++index) {
            threads.emplace_back([this] { Work(); });
        }
    }
    ~Readers() {
        {
            const std::scoped_lock lock(mutex);
            isStopping = true;
        }
        wake.notify_all();
    }

    std::future<Platform::Bitmap> Read(std::filesystem::path file) {
        std::packaged_task<Platform::Bitmap()> task([file = std::move(file)] { return Platform::LoadPng(file); });
        std::future<Platform::Bitmap> result = task.get_future();
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(task));
        }
        wake.notify_one();
        return result;
    }

private:
    void Work() {
        for (;;) {
            std::packaged_task<Platform::Bitmap()> task;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return isStopping || !queue.empty(); });
                if (isStopping) {
                    return;
                }
                task = std::move(queue.front());
                queue.pop_front();
            }
            task();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::packaged_task<Platform::Bitmap()>> queue;
    bool isStopping = false;
    std::vector<std::jthread> threads;  ///< Last, so that they stop before the rest goes.
};

/// Bounds the memory that pictures read ahead may take.
constexpr std::size_t MaxPrepared = 64;

std::deque<Preparation> preparations;
std::optional<std::int64_t> lastDrawnFrame;

/// Off in a child forked from a process that has read ahead: the sanitizers would take its new threads for the
/// parent's ended ones.
bool readsAhead = true;

/// Made on first use. A fork ends them first, with what they were reading, since a child would have none of their
/// threads.
Readers* TheReaders() {
    static std::unique_ptr<Readers> readers;
    static bool endedByFork = false;
    if (!readers && readsAhead) {
        static const int endsBeforeFork = pthread_atfork(
            [] {
                for (const Preparation& each : preparations) {
                    each.source->prepared = {};
                }
                preparations.clear();
                endedByFork = endedByFork || readers != nullptr;
                readers.reset();
            },
            nullptr, [] { readsAhead = !endedByFork; });
        (void)endsBeforeFork;
        readers = std::make_unique<Readers>();
    }
    return readers.get();
}

const auto& BakedArt() {
    static const auto art = [] {
        std::unordered_map<std::string, std::shared_ptr<const Sprite::Source>> sources;
        const Json index = ReadJson(AssetPath("art/index.json"));
        for (const auto& [name, measures] : index.items()) {
            const auto [width, height, left, top, right, bottom] = measures.get<std::array<float, 6>>();
            sources[name] =
                std::make_shared<Sprite::Source>(Sprite::Source{name, {width, height}, {left, top, right, bottom}});
        }
        return sources;
    }();
    return art;
}

}  // namespace

Sprite::Sprite(const std::string& name) {
    if (name.empty()) {
        return;
    }
    if (!Exists(name)) {
        Fail("There is no picture '{}' in assets/art", name);
    }
    source = BakedArt().at(name);
}

Sprite::Sprite(Platform::Bitmap pixels) {
    const Vec2 size{static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    source =
        std::make_shared<Source>(Source{.size = size, .pixels = std::make_shared<Platform::Bitmap>(std::move(pixels))});
}

bool Sprite::Exists(const std::string& name) {
    return BakedArt().contains(name);
}

const Sprite& Sprite::White() {
    static const Sprite white = [] {
        Platform::Bitmap pixels(2, 2);
        std::ranges::fill(pixels.bytes, 255);
        return Sprite(std::move(pixels));
    }();
    return white;
}

void Sprite::Prepare() const {
    const bool isDrawing = lastDrawnFrame && *lastDrawnFrame + PreparedFrames >= Time::Frame();
    if (!source || source->pixels || source->prepared.valid() || !isDrawing || preparations.size() >= MaxPrepared) {
        return;
    }
    Readers* readers = TheReaders();
    if (!readers) {
        return;
    }
    source->prepared = readers->Read(AssetPath("art") / (source->name + ".png"));
    source->preparedInFrame = Time::Frame();
    preparations.push_back({source.get(), Time::Frame()});
}

Platform::Bitmap Sprite::Pixels() const {
    if (source->pixels) {
        return *source->pixels;
    }
    if (source->prepared.valid()) {
        return source->prepared.get();
    }
    return Platform::LoadPng(AssetPath("art") / (source->name + ".png"));
}

void Sprite::DropUnusedPreparations() {
    lastDrawnFrame = Time::Frame();
    std::erase_if(preparations, [](const Preparation& each) {
        const Source& source = *each.source;
        const bool isWaiting = source.prepared.valid() && *source.preparedInFrame == each.frame;
        if (isWaiting && each.frame + PreparedFrames < Time::Frame()) {
            source.prepared.wait();
            source.prepared = {};
            return true;
        }
        return !isWaiting;
    });
}

}  // namespace Engine
