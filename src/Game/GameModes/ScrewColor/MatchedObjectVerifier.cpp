/*
 * Decides when a group of nuts is complete, consumes its bolts and declares the win. Nuts are
 * gathered by group while the level is prepared, and a group is tested whenever a bolt of the
 * right colour arrives or any bolt leaves. A finished group is taken out of play at once but
 * animated bolt by bolt. A timer then tests for the win.
 */
#include "Game/GameModes/ScrewColor/MatchedObjectVerifier.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/GameModes/ScrewColor/ScrewColorLevelMap.h"
#include "Game/Puzzle/Board/Bolt.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace Game::ScrewColor {
namespace {

constexpr float SecondsBetweenBolts = 0.15f;
constexpr float ConsumeSeconds = 0.45f;
/// After the last group began to clear.
constexpr float WinTestSeconds = 1;

// An empty nut holds no stranger.
bool HoldsStranger(const Ref<Nut>& nut) {
    return nut->ConnectedBolt() && nut->ConnectedBolt()->ID != nut->ID;
}

}  // namespace

void MatchedObjectVerifier::OnEnable() {
    PieceVerifier::OnEnable();
    Messenger::AddListener<EventKey::OnBoltDetached>(this, &MatchedObjectVerifier::OnBoltDetached);
}

void MatchedObjectVerifier::OnLevelPrepared() {
    PieceVerifier::OnLevelPrepared();
    nuts.clear();
    nutMap.clear();
}

void MatchedObjectVerifier::OnOwnHole(Hole& hole) {
    // The cast throws for a hole that is not a nut.
    const Ref<Nut> nut(dynamic_cast<Nut&>(hole));
    nuts.push_back(nut);
    nutMap[nut->Group].push_back(nut);
}

void MatchedObjectVerifier::OnBoltAttached(Bolt& bolt, HoleSpot& nut) {
    if (bolt.ID == nut.ID) {
        TestGroup(nut.Group);
    }
}

// Taking away a bolt of the wrong colour can finish a group that it alone was holding up.
void MatchedObjectVerifier::OnBoltDetached(Bolt& /*bolt*/, HoleSpot* nut) {
    if (nut) {
        TestGroup(nut->Group);
    }
}

// Returns a copy without the nuts already cleared. An unknown group gives an empty list, which
// IsFinished rejects.
std::vector<Ref<Nut>> MatchedObjectVerifier::NutsOf(int group) const {
    const auto found = nutMap.find(group);
    std::vector<Ref<Nut>> live = found == nutMap.end() ? std::vector<Ref<Nut>>{} : found->second;
    std::erase_if(live, [](const Ref<Nut>& nut) { return !nut->Active; });
    return live;
}

bool MatchedObjectVerifier::IsFinished(const std::vector<Ref<Nut>>& nutGroup) const {
    if (nutGroup.empty() || std::ranges::any_of(nutGroup, HoldsStranger)) {
        return false;
    }
    const int colour = nutGroup.front()->ID;
    const auto inPlay = std::ranges::count(bolts, colour, [](const Ref<Bolt>& bolt) { return bolt->ID; });
    const auto filled =
        std::ranges::count_if(nutGroup, [](const Ref<Nut>& nut) { return nut->ConnectedBolt() != nullptr; });
    // Either all bolts of the colour still in play are here, or no nut is free. With four nuts,
    // three remaining bolts finish the group at three, while six finish it at four.
    return filled >= inPlay || filled == std::ssize(nutGroup);
}

void MatchedObjectVerifier::TestGroup(int group) {
    if (const std::vector<Ref<Nut>> nutGroup = NutsOf(group); IsFinished(nutGroup)) {
        ClearGroup(nutGroup);
        winTest.Start(WinTestSeconds, [this] { CheckState(); });
    }
}

void MatchedObjectVerifier::ClearGroup(const std::vector<Ref<Nut>>& nutGroup) {
    float delay = 0;
    // Empty nuts are skipped, stay active and add no delay, so three bolts start at 0, 0.15 and
    // 0.3 seconds.
    for (const Ref<Nut>& nut : nutGroup) {
        if (Bolt* bolt = nut->ConnectedBolt()) {
            // Out of play at once, so that it is neither moved nor consumed again while it waits for its turn.
            std::erase(bolts, bolt);
            std::erase(nuts, nut);
            bolt->canSelect = false;
            nut->Active = false;
            TriggerBoltComplete(*bolt, nut, delay).Forget();
            delay += SecondsBetweenBolts;
        }
    }
}

Task<> MatchedObjectVerifier::TriggerBoltComplete(Ref<Bolt> bolt, Ref<Nut> nut, float delay) {
    co_await Delay(delay, WhileAlive());
    nut->Cheer();
    Sound::Controller::PlayOneShot("nut_match");
    co_await Delay(ConsumeSeconds, WhileAlive());
    bolt->Root().SetActive(false);
    // In a group of five the last bolt vanishes at 0.6 + 0.45 = 1.05 seconds, just after the win
    // test. A nut whose turn ends after the win stays lit.
    if (!isWon) {
        nut->Darken();
    }
    Messenger::Broadcast<EventKey::OnBoltMatched>(*bolt, *nut);
}

void MatchedObjectVerifier::CheckState() {
    // Nuts that are empty or hold their own colour do not hold up the win. The flag keeps the win
    // from being broadcast twice.
    if (!isWon && std::ranges::none_of(nuts, HoldsStranger)) {
        OnFinished();
    }
}

void MatchedObjectVerifier::OnFinished() {
    isWon = true;
    Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
}

}  // namespace Game::ScrewColor
