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
constexpr float WinTestSeconds = 1;

bool HoldsStranger(const Ref<Nut>& nut) {
    return nut->ConnectedBolt() && nut->ConnectedBolt()->ID != nut->ID;
}

}  // namespace

void MatchedObjectVerifier::OnCreate() {
    Messenger::AddListener<EventKey::OnAfterAction>(this, [this](Bolt& bolt, HoleSpot& nut) {
        if (bolt.ID == nut.ID) {
            Test(nut.Group);
        }
    });
    Messenger::AddListener<EventKey::OnBoltDetached>(this, [this](Bolt&, HoleSpot* nut) {
        if (nut) {
            Test(nut->Group);
        }
    });
}

std::vector<Ref<Nut>> MatchedObjectVerifier::NutsOf(int group) const {
    std::vector<Ref<Nut>> nuts = Root().Require<ScrewColorLevelMap>().holes;
    std::erase_if(nuts, [group](const Ref<Nut>& nut) { return nut->Group != group || !nut->Active; });
    return nuts;
}

bool MatchedObjectVerifier::IsFinished(const std::vector<Ref<Nut>>& nutGroup) const {
    if (nutGroup.empty() || std::ranges::any_of(nutGroup, HoldsStranger)) {
        return false;
    }
    const auto inPlay = std::ranges::count_if(Root().Require<ScrewColorLevelMap>().bolts, [&](const Ref<Bolt>& bolt) {
        return bolt->canSelect && bolt->ID == nutGroup.front()->ID;
    });
    const auto filled =
        std::ranges::count_if(nutGroup, [](const Ref<Nut>& nut) { return nut->ConnectedBolt() != nullptr; });
    return filled >= inPlay || filled == std::ssize(nutGroup);
}

void MatchedObjectVerifier::Test(int group) {
    const std::vector<Ref<Nut>> nuts = NutsOf(group);
    if (!IsFinished(nuts)) {
        return;
    }
    float delay = 0;
    for (const Ref<Nut>& nut : nuts) {
        if (nut->ConnectedBolt()) {
            TriggerBoltComplete(nut->ConnectedBolt(), nut, delay).Forget();
            delay += SecondsBetweenBolts;
        }
    }
    winTest.Start(WinTestSeconds, [this] { CheckState(); });
}

Task<> MatchedObjectVerifier::TriggerBoltComplete(Ref<Bolt> bolt, Ref<Nut> nut, float delay) {
    // Out of play at once, so that it is neither moved nor consumed again while it waits for its turn.
    bolt->canSelect = false;
    nut->Active = false;
    co_await Delay(delay, WhileAlive());
    nut->Cheer();
    Sound::Controller::PlayOneShot("nut_match");
    co_await Delay(ConsumeSeconds, WhileAlive());
    bolt->Root().SetActive(false);
    if (!isWon) {
        nut->Darken();
    }
    Messenger::Broadcast<EventKey::OnBoltMatched>(*bolt, *nut);
}

void MatchedObjectVerifier::CheckState() {
    if (std::ranges::none_of(Root().Require<ScrewColorLevelMap>().holes, HoldsStranger)) {
        isWon = true;
        Messenger::Broadcast<EventKey::LevelClear>(true, ELoseReason::None);
    }
}

}  // namespace Game::ScrewColor
