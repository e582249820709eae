#pragma once

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Label.h"
#include "Game/Prelude.h"

/// The way from the last level mark that gave a lucky ticket to the next, in main levels won.
struct LuckyWheelMark {
    int previous;
    int target;
    int done;

    /// None when every mark has been handed out, or the list cannot be read.
    static std::optional<LuckyWheelMark> Next();
    /// Hands out the ticket of the next mark, and moves on to the one after it.
    static void Settle();

    int Shown() const { return std::min(done, target); }
    float Progress() const {
        return target > previous
                   ? Engine::Clamp01(static_cast<float>(Shown() - previous) / static_cast<float>(target - previous))
                   : done >= target;
    }
};

/// A view of the next mark, drawn again whenever the lucky tickets change. It hides when there is no such mark.
class LuckyWheelMarkView : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void SetUp(const LuckyWheelMark& mark) = 0;

    Ref<Engine::Image> progressBar;

private:
    void Redraw();
};

class LuckySpinProgressSmall final : public LuckyWheelMarkView {
public:
    void Layout(Vec2 size);

private:
    void SetUp(const LuckyWheelMark& mark) override;

    Ref<Engine::Label> levelProgressText;
};

/// Fills up with a rolling level number, and makes a fuss when it is full.
class LuckySpinProgress final : public LuckyWheelMarkView {
public:
    void Layout(float width);

private:
    void SetUp(const LuckyWheelMark& mark) override;
    Task<> SetProgress(LuckyWheelMark mark, CancellationToken token);
    /// Fades the current number out and this one in.
    void Roll(int level);

    std::array<Ref<Engine::Label>, 2> levelProgressTexts;  ///< They take turns.
    Ref<Engine::Label> targetLevelText;
    Ref<Object> effectRect;  ///< Rides on the bar's tip.
    Ref<Object> spinTransform;
    Ref<Engine::ParticleSystem> tipPS;
    Ref<Engine::ParticleSystem> fullPS;
    Ref<Object> highLightPS;
    int index = 0;
    CancellationSource filling;
    CancellationSource rolling;
};
