#include "Game/Puzzle/Board/Block.h"

#include "Game/Frameworks/Observer/Messenger.h"
#include "Game/Puzzle/Board/BlockCollisionHandler.h"
#include "Game/Puzzle/Board/BlockShape.h"
#include "Game/Puzzle/Board/ColorHandler.h"
#include "Game/Puzzle/Board/Config.h"
#include "Game/Puzzle/Board/Hole.h"
#include "Game/Puzzle/Flow/Controller.h"
#include "Game/Puzzle/Flow/GameController.h"
#include "Game/Puzzle/Flow/GameModeData.h"

namespace {
namespace Config = Game::Tormelk::Config;

/// In the world, so that the light comes from above however the block turns.
constexpr Vec2 ShadowOffset{0.015f, -0.06f};

Object& AddPicture(Object& root, std::string name, const Engine::Sprite& sprite, const BlockShape& shape) {
    Object& child = root.AddChild(std::move(name)).At(shape.pictureCentre);
    auto& renderer = child.Add<Engine::SpriteRenderer>(sprite);
    renderer.size = renderer.Size() + Vec2{shape.extraLength, 0};
    renderer.masked = true;
    return child;
}

}  // namespace

Block& Block::Build(Object& root, const BlockShape& shape) {
    root.sortingGroup = 0;
    Block& block = root.Add<Block>();
    block.rb = root.Add<Engine::Rigidbody>();
    block.rb->mass = Config::BlockMass;
    block.rb->linearDamping = Config::LinearDamping;
    block.rb->angularDamping = Config::AngularDamping;
    block.rb->SetKinematic(true);

    Object& body = root.AddChild("Body");
    block.collider = body.Add<Engine::Collider>(shape.collider, PhysicsLayer::Block);
    block.collider->friction = Config::SurfaceFriction;
    block.collider->bounciness = Config::Bounciness;
    body.Add<BlockCollisionHandler>();

    block.pictureCentre = shape.pictureCentre;
    block.shadow = AddPicture(root, "Shadow", shape.picture + "_shadow", shape);
    AddPicture(root, "Picture", Look::Toned(shape.picture, Look::Tone::Blue), shape).Add<ColorHandler>(shape.picture);
    block.hole = root.AddChild("Holes");
    return block;
}

Block* Block::Of(const Engine::Collider& collider) {
    return collider.layer == PhysicsLayer::Block ? collider.Root().GetInParents<Block>() : nullptr;
}

std::vector<Block*> Block::AllAt(Vec2 centre, float radius) {
    std::vector<Block*> blocks;
    for (const Engine::Collider* found : Engine::Physics::OverlapCircle(centre, radius, PhysicsLayer::Block)) {
        if (Block* block = Of(*found)) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

void Block::Init() {
    rb->SetKinematic(true);
    collider->SetDepth(Order());
    if (Game::Controller::IsGameLoaded()) {
        ColorHandler::ApplyBelow(Root(),
                                 Game::Controller::Instance->gameController->gameModeData->GetBlockMaterial(Order()));
    }
}

Engine::HingeJoint& Block::AddHole(Vec2 position) {
    auto& joint = Root().Add<Engine::HingeJoint>();
    joint.anchor = Root().WorldMatrix().Inverse() * position;
    joint.connectedAnchor = position;
    joint.friction = Config::HingeFriction;
    joint.tip = Config::TipSpeed;
    return joint;
}

void Block::KnockOff() {
    Messenger::Broadcast<EventKey::OnBlockCollected>(*this);
    if (!IsDestroyed()) {
        Root().SetActive(false);
    }
}

void Block::Restore(Vec2 position, float rotation) {
    Root().SetPosition(position);
    Root().localRotation = rotation;
    rb->SetVelocity({}, 0);
    ActivePhysics();
    Root().SetActive(true);
}

void Block::Clear() {
    for (const Ref<Hole>& each : std::exchange(holes, {})) {
        if (each) {
            each->Root().Destroy();
        }
    }
}

void Block::OnLateUpdate() {
    const std::pair turnAndScale{Root().Rotation(), Root().localScale};
    if (std::exchange(shadowTurnAndScale, turnAndScale) != turnAndScale) {
        shadow->At(pictureCentre + Root().WorldMatrix().Inverse().Direction(ShadowOffset));
    }
}
