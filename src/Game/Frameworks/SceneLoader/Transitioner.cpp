/*
 * Builds the curtain and drives it. BuildCurtain adds the one view that the config names and hands
 * it to a new Controller. Instance finds that controller on first use, keeps it across scenes and
 * prepares its view, after which Trigger and Release pass the colour and fade times on to the
 * view.
 */
#include "Game/Frameworks/SceneLoader/Transitioner.h"

#include "Engine/UI/Canvas.h"
#include "Game/Frameworks/SceneLoader/CurtainViews.h"
#include "Game/Frameworks/Sound/Sound.h"
#include "Game/Look/Theme.h"

#include <nlohmann/json.hpp>

namespace Game::Transitioner {
namespace {
Ref<Controller> instance;

template <std::derived_from<TransitionUI> View>
TransitionUI& AddView(Object& root) {
    Object& object = root.AddChild(Engine::ShortName(typeid(View)));
    // IsShown reads the active state of this object, so a curtain that was never triggered counts
    // as not shown.
    object.SetActive(false);
    View& view = object.Add<View>();
    view.Layout();
    return view;
}

}  // namespace

Controller& Controller::Instance() {
    if (!instance) {
        instance = Scenes::Find<Controller>(true);
        Scenes::KeepAcrossScenes(instance->Root());
        instance->block->Init();
    }
    return *instance;
}

void Controller::OnStart() {
    // A curtain other than the one Instance holds, such as one built again with its scene, removes
    // itself here.
    if (&Instance() != this) {
        Root().Destroy();
    }
}

Task<> Controller::Trigger(Color color) {
    Root().SetActive(true);
    Sound::Controller::PlayOneShot("curtain");
    return block->Trigger(color, fadeInDuration);
}

Task<> Controller::Release() {
    Log::Info("RELEASE");
    return block->Release(fadeOutDuration);
}

void BuildCurtain(Object& root) {
    constexpr auto File = "config/curtain.json";
    const std::map<std::string, TransitionUI& (*)(Object&)> views{
        {"Block", AddView<Block>}, {"FadeBlock", AddView<FadeBlock>}, {"TwirlLogo", AddView<TwirlLogo>}};
    const auto view = views.find(Engine::ReadJson(Engine::AssetPath(File)).value("view", ""));
    // The name is checked before anything is added to root, so an unknown look fails with the
    // object unchanged.
    if (view == views.end()) {
        Fail("{}: \"view\" must be Block, FadeBlock or TwirlLogo", File);
    }
    root.Add<Engine::Canvas>(Look::Order::Curtain);
    root.Add<Controller>().block = view->second(root);
}

}  // namespace Game::Transitioner
