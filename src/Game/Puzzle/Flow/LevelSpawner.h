#pragma once

#include <deque>

#include "Game/Prelude.h"

namespace Game::Level {
class LevelMap;
}

namespace Game {

/// Builds a mode's maps and keeps those of the current level. It sits on or below the mode's controller.
class LevelSpawner : public Component {
public:
    /// The round being played, and behind it the later ones.
    std::deque<Ref<Level::LevelMap>> Queue;

    Ref<Level::LevelMap> CurrentLevelMap() const { return Queue.empty() ? nullptr : Queue.front(); }

    /// Builds the map `id`, or else `fallBackID`, and enqueues it.
    virtual Task<Ref<Level::LevelMap>> SetUp(std::string id, std::string fallBackID, Vec2 position) = 0;
    /// Leaves the map's place in the queue.
    virtual void Destroy(Ref<Level::LevelMap> levelMap);

    void Enqueue(Ref<Level::LevelMap> levelMap) { Queue.push_back(levelMap); }

    void DestroyCurrent() {
        if (!Queue.empty()) {
            const Ref<Level::LevelMap> head = Queue.front();
            Queue.pop_front();
            Destroy(head);
        }
    }

    void DestroyAll() {
        while (!Queue.empty()) {
            DestroyCurrent();
        }
    }

protected:
    /// The level asset `id`, or `fallBackID` when that one cannot be loaded.
    template <class T>
    static Asset<T> LoadLevel(const std::string& id, const std::string& fallBackID) {
        try {
            return Assets::Load<T>(fmt::format("Level/{}.asset", id));
        } catch (const std::exception& failure) {
            if (fallBackID == id) {
                throw;
            }
            Engine::Errors::Report(failure.what());
        }
        return Assets::Load<T>(fmt::format("Level/{}.asset", fallBackID));
    }
};

}  // namespace Game
