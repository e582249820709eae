#pragma once

#include "Game/Prelude.h"

#include <array>

/// Work that need not run every frame.
class IBatchUpdate {
public:
    virtual ~IBatchUpdate() = default;
    virtual void BatchUpdate() = 0;
    virtual void BatchFixedUpdate() = 0;
};

/// Spreads that work over a few frames, or physics steps: each runs the members of one bucket.
class UpdateSlicer final : public Component {
public:
    enum class UpdateMode { BucketA, BucketB, BucketC, Always, Auto, None };

    static inline Ref<UpdateSlicer> Instance;

    /// The member must deregister before it goes, and must do neither from inside its updates.
    void RegisterSlicedUpdate(IBatchUpdate& slicedUpdateBehaviour, UpdateMode updateMode, UpdateMode fixedUpdateMode);
    void DeregisterSlicedUpdate(IBatchUpdate& slicedUpdateBehaviour);

    void OnStart() override;
    void OnUpdate() override { frames.RunNext(&IBatchUpdate::BatchUpdate); }
    void OnFixedUpdate() override { physicsSteps.RunNext(&IBatchUpdate::BatchFixedUpdate); }

private:
    struct Buckets {
        static constexpr int TotalBucket = 4;

        std::array<std::vector<IBatchUpdate*>, TotalBucket> members;
        int current = 0;
        int registerIndex = 0;  ///< Where the next `Auto` member goes.

        void Add(IBatchUpdate& member, UpdateMode mode);
        void RunNext(void (IBatchUpdate::*step)());
    };

    Buckets frames;
    Buckets physicsSteps;
};
