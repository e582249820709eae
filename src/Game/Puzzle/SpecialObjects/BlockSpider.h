#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Game/Puzzle/SpecialObjects/SpecialObject.h"

class Bolt;

/// Sits on a bolt and keeps taps from it. After each move it jumps to another bolt that holds a block, or climbs away
/// when fewer than two do.
class BlockSpider final : public SpecialObject {
public:
    static constexpr float MaxHeight = 11;

    void Layout();
    void SetTrigger(const std::string& trigger) { animator->SetTrigger(trigger); }
    /// Coming down or climbing away: it does not jump meanwhile.
    bool IsBusy() const { return isBusy; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Descend();
    void OnAfterAction();
    Task<> Jump(Vec2 target, CancellationToken token);
    /// Puts the spider at once where a jump that is cut short was going.
    void EndJump();
    Task<> Climb(CancellationToken token);
    // Places are in the spider's own units.
    /// Where the thread is fixed, above the spider: `MaxHeight` above the board.
    Vec2 Home() const;
    Task<> ShootThread(Vec2 target, CancellationToken token);
    Task<> Travel(Vec2 target, float speed, CancellationToken token);
    /// Lets the thread of the descent fade away.
    Task<> RetractThread(CancellationToken token);

    Ref<Object> figure;
    Ref<Object> cover;  ///< Takes the taps. It is at the next bolt as soon as the spider has chosen it.
    Ref<Engine::LineRenderer> thread;
    Ref<Engine::Animator> animator;
    Ref<Bolt> lastBolt;
    CancellationSource moving;
    std::optional<Vec2> jumpTarget;  ///< While a jump is on its way.
    bool isBusy = false;             ///< Descending or climbing.
};
