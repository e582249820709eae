/*
 * Turns presses and touches on nodes into a stroke of segments. A pressed node starts it, a
 * touched node that the map can still connect to the current one ends the loose segment and starts
 * the next, and OnUpdate() moves the loose end in between. Bus events switch `active`, which gates
 * following and connecting but not the choice of a start node. LineStack outlives the stroke and
 * is emptied when a game starts.
 */
#include "Game/GameModes/OneLine/OneLineLogicHandler.h"

#include "Engine/UI/Input.h"
#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/GameModes/OneLine/OneLineLevelMap.h"
#include "Game/Outside/VibrationService.h"
#include "Game/Puzzle/Flow/ELoseReason.h"

namespace {
using Game::OneLine::LineHandler;
using Game::OneLine::OneLineLevelMap;

constexpr float Volume = 0.6f;

OneLineLevelMap& MapOf(const Game::OneLine::Node& node) {
    return *Ref(node.Root().GetInParents<OneLineLevelMap>());
}

}  // namespace

void OneLineLogicHandler::OnCreate() {
    Messenger::AddListener<EventKey::OnNodeSelected>(this, &OneLineLogicHandler::OnNodeSelected);
    Messenger::AddListener<EventKey::OnNodeTouched>(this, &OneLineLogicHandler::OnNodeTouched);
    Messenger::AddListener<EventKey::OnGamePaused>(this, [this](bool isPaused) { active = !isPaused; });
    Messenger::AddListener<EventKey::OnLevelCreated>(this, [this](Game::LevelSession&) { active = false; });
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        active = true;
        Clear();
        LineStack.clear();
    });
    Messenger::AddListener<EventKey::OnGameFinished>(this, [this](Game::LevelSession&, bool, ELoseReason) {
        active = false;
        Clear();
    });
}

void OneLineLogicHandler::OnUpdate() {
    using Engine::Input;
    if (!active || !CurrentNode) {
        return;
    }
    if (Input::IsDown() && !Input::IsPressOnScreen()) {
        if (std::exchange(isNoticed, false)) {
            CurrentNode->SetNotice(false);
        }
        CurrentLine->SetCurrentPos(Input::WorldPosition());
    } else if (!std::exchange(isNoticed, true)) {
        // Reached once per lift: isNoticed is true right after RegisterNode(), turns false on the
        // first frame with the finger down, and true again here. A stroke of one node has no
        // segment yet and is dropped; a longer one marks its last node and folds the loose segment
        // to zero length there.
        if (NodeStack.size() == 1) {
            return Clear();
        }
        CurrentNode->SetNotice(true);
        CurrentLine->SetCurrentPos(CurrentNode->GetPosition());
    }
}

void OneLineLogicHandler::OnNodeSelected(Node& node) {
    // Before the round starts too; such a stroke is followed once it has.
    if (!StartNode) {
        StartNode = node;
        RegisterNode(node);
        Sound::Controller::PlayOneShot("stroke_start", Volume);
    }
}

void OneLineLogicHandler::OnNodeTouched(Node& node) {
    Game::OneLine::Path* path = active && CurrentNode ? MapOf(node).CanConnect(*CurrentNode, node) : nullptr;
    if (!path) {
        return;
    }
    Sound::Controller::PlayAnyOf({"stroke_pluck1", "stroke_pluck2", "stroke_pluck3"}, Volume);
    // Comes before IsReady() is asked, so that this travel counts: on a path with maxTravelCount 2
    // the first pass gives false and the second true.
    path->Travel();
    // Held by reference, because RegisterNode() below points CurrentLine at the next segment.
    LineHandler& segment = *CurrentLine;
    segment.SetLastPoint(node, path->IsReady());
    LineStack.emplace_back(segment);
    node.Shake();
    RegisterNode(node);
    // Last, because this may end the round, and with it the stroke.
    Messenger::Broadcast<EventKey::OnLineCreated>(segment);
}

void OneLineLogicHandler::RegisterNode(Node& node) {
    if (CurrentNode) {
        CurrentNode->SetNotice(false);
    }
    Service::VibrationService::Vibrate(1, 1, false);
    CurrentNode = node;
    NodeStack.emplace_back(node);
    CurrentLine = MapOf(node).Root().AddChild("Segment").Add<LineHandler>();
    CurrentLine->SetUp(node);
    isNoticed = true;
}

void OneLineLogicHandler::Clear() {
    if (CurrentNode) {
        CurrentNode->SetNotice(false);
    }
    // Destroys the loose segment only. A finished one is out of reach here, since RegisterNode()
    // has already replaced it in CurrentLine.
    if (const Ref<LineHandler> loose = std::exchange(CurrentLine, nullptr)) {
        loose->Root().Destroy();
    }
    CurrentNode = StartNode = nullptr;
    NodeStack.clear();
}
