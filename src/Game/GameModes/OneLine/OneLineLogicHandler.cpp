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
    Messenger::AddListener<EventKey::OnLevelPrepared>(this, [this] { active = false; });
    Messenger::AddListener<EventKey::OnGameStart>(this, [this] {
        active = true;
        Clear();
    });
    Messenger::AddListener<EventKey::OnGameFinished>(this, [this](Game::LevelSession&, bool, ELoseReason) {
        active = false;
        Clear();
    });
}

void OneLineLogicHandler::OnUpdate() {
    using Engine::Input;
    if (!CurrentNode) {
        return;
    }
    const bool isDrawing = active && Input::IsDown() && !Input::IsPressOnScreen();
    if (!isDrawing && !hasSegment) {
        return Clear();
    }
    CurrentNode->SetNotice(!isDrawing);
    CurrentLine->SetCurrentPos(isDrawing ? Input::WorldPosition() : CurrentNode->GetPosition());
}

void OneLineLogicHandler::OnNodeSelected(Node& node) {
    if (active && !CurrentNode) {
        Sound::Controller::PlayOneShot("stroke_start", Volume);
        RegisterNode(node);
    }
}

void OneLineLogicHandler::OnNodeTouched(Node& node) {
    Game::OneLine::Path* path = active && CurrentNode ? MapOf(node).CanConnect(*CurrentNode, node) : nullptr;
    if (!path) {
        return;
    }
    Sound::Controller::PlayAnyOf({"stroke_pluck1", "stroke_pluck2", "stroke_pluck3"}, Volume);
    path->Travel();
    hasSegment = true;
    LineHandler& segment = *CurrentLine;
    segment.SetLastPoint(node, !path->CanTravel());
    node.Shake();
    RegisterNode(node);
    // Last, because this may end the round.
    Messenger::Broadcast<EventKey::OnLineCreated>(segment);
}

void OneLineLogicHandler::RegisterNode(Node& node) {
    if (CurrentNode) {
        CurrentNode->SetNotice(false);
    }
    Service::VibrationService::Vibrate(1, 1, false);
    CurrentNode = node;
    CurrentLine = MapOf(node).Root().AddChild("Segment").Add<LineHandler>();
    CurrentLine->SetUp(node);
}

void OneLineLogicHandler::Clear() {
    if (const Ref<Node> node = std::exchange(CurrentNode, nullptr)) {
        node->SetNotice(false);
        CurrentLine->Root().Destroy();
    }
    hasSegment = false;
}
