/*
 * Holds two independent sets of four buckets, one for frames and one for physics steps, and calls
 * a single bucket per tick, so a member in one bucket runs on every fourth tick.
 */
#include "Game/Frameworks/Utilities/UpdateSlicer.h"

void UpdateSlicer::Buckets::Add(IBatchUpdate& member, UpdateMode mode) {
    if (mode == UpdateMode::None) {
        return;
    }
    // `Auto` deals members out in turn: the fifth lands in bucket 0 again. The named modes reach
    // only 0 to 2.
    const int chosen = mode == UpdateMode::Auto ? registerIndex++ % TotalBucket : static_cast<int>(mode);
    for (int bucket = 0; bucket < TotalBucket; ++bucket) {
        if ((mode == UpdateMode::Always || bucket == chosen) && std::ranges::count(members[bucket], &member) == 0) {
            members[bucket].push_back(&member);
        }
    }
}

void UpdateSlicer::Buckets::RunNext(void (IBatchUpdate::*step)()) {
    for (IBatchUpdate* member : members[current]) {
        (member->*step)();
    }
    // Moves on after an empty bucket too, which keeps the period at four ticks.
    current = (current + 1) % TotalBucket;
}

void UpdateSlicer::RegisterSlicedUpdate(IBatchUpdate& slicedUpdateBehaviour, UpdateMode updateMode,
                                        UpdateMode fixedUpdateMode) {
    frames.Add(slicedUpdateBehaviour, updateMode);
    physicsSteps.Add(slicedUpdateBehaviour, fixedUpdateMode);
}

void UpdateSlicer::DeregisterSlicedUpdate(IBatchUpdate& slicedUpdateBehaviour) {
    for (Buckets* side : {&frames, &physicsSteps}) {
        for (auto& bucket : side->members) {
            std::erase(bucket, &slicedUpdateBehaviour);
        }
    }
}

void UpdateSlicer::OnStart() {
    // A later slicer destroys its own object, so the first keeps its members.
    if (Instance) {
        return Root().Destroy();
    }
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
}
