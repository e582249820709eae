#pragma once

#include "Game/Prelude.h"

/// Answers whether something is waiting for the player.
class INoticeHandler {
public:
    virtual ~INoticeHandler() = default;
    virtual Task<bool> CheckState() = 0;
};

/// The pulsing dot on a button. It decides once, a frame after it is first enabled, and goes when the button is
/// pressed.
class NoticeIcon final : public Component {
public:
    /// Flags.
    enum class NoticeType {
        None = 0,
        DailyReward = 2,
        CheckClaimSeasonPassReward = 4,
        SmartRaceReady = 8,
        AdventureNewLevel = 16,
        SmartRaceFinish = 32,
        CheckClaimEventPassReward = 64,
        CheckClaimSeasonMissionReward = 128,
    };

    static inline Event<> onRecheck;

    /// Puts one on the top right corner of a button.
    static NoticeIcon& Build(Object& button, NoticeType kinds);
    /// Makes every icon decide again.
    static void RecheckState() { onRecheck(); }

    explicit NoticeIcon(NoticeType kinds) : noticeType(kinds) {}

    Task<> Check();
    void Active();
    void Deactive() { Root().SetActive(false); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    Task<> SetUp();

    NoticeType noticeType;
    std::vector<std::unique_ptr<INoticeHandler>> handler;
    float phase = 0;  ///< Of the pulse, in radians.
};

constexpr NoticeIcon::NoticeType operator|(NoticeIcon::NoticeType first, NoticeIcon::NoticeType second) {
    return static_cast<NoticeIcon::NoticeType>(static_cast<int>(first) | static_cast<int>(second));
}
