/*
 * Covers what is loaded, reused and torn down: pooled objects, list rows, shared assets, scenes
 * with their curtains, token bursts and services. Loads are asynchronous tasks that the tests
 * await, often with several in flight or with the pool destroyed halfway. Several tests stop game
 * time, because loading and curtains must finish on real time.
 */
#include "Engine/UI/Input.h"
#include "Game/Frameworks/AssetLoader/AddressableAssetLoader.h"
#include "Game/Frameworks/Pool/Effect.h"
#include "Game/Frameworks/Pool/GameObjectSpawner.h"
#include "Game/Frameworks/Pool/PoolHandler.h"
#include "Game/Frameworks/SceneLoader/CurtainViews.h"
#include "Game/Frameworks/SceneLoader/SceneLoader.h"
#include "Game/Frameworks/Services/ServiceHandler.h"
#include "Game/Puzzle/Effects/ResourceToken.h"
#include "support/Stage.h"

namespace {
using Game::Pool::EPool;
using Game::Pool::GameObjectSpawner;
using Loading = Stage;

TEST_F(Loading, APoolReusesWhatWasSwitchedOffAndRecoversFromAFailedLoad) {
    GameObjectSpawner& spawner = *GameObjectSpawner::Instance;
    const auto early = spawner.GetAsync("Thing");
    // Both requests are made before the address is registered, so they wait on the same failing
    // load and each must receive the failure.
    const auto alsoEarly = spawner.GetAsync("Thing");
    EXPECT_THROW(Await(early), std::runtime_error);
    EXPECT_THROW(Await(alsoEarly), std::runtime_error);

    Assets::RegisterTemplate("Thing", [](Object&) {});
    // That this succeeds shows that the earlier failure is not remembered for the address.
    const auto first = Await(spawner.GetAsync("Thing", EPool::Pernament));
    const auto second = Await(spawner.GetAsync("Thing"));
    EXPECT_EQ(second->Root().name, "Thing_1");
    // Switching an object off is what returns it to its pool. The next request gets this very
    // object, which then counts as taken again.
    first->Root().SetActive(false);
    EXPECT_EQ(Await(spawner.GetAsync("Thing")), first);
    EXPECT_FALSE(first->IsAvailable());

    spawner.ClearPool(EPool::Pernament, true);
    driver.Frames(2);
    // Clearing is gradual: both objects are still found after two frames and none after a second.
    // They are not destroyed, as second is still valid afterwards.
    EXPECT_EQ(spawner.Root().GetAllInChildren<NormalEffect>(false).size(), 2u);
    driver.Wait(1);
    EXPECT_EQ(spawner.Root().GetAllInChildren<NormalEffect>(false).size(), 0u);
    // Destroy(false) spares the permanent pool, and second belongs to it although it was requested
    // without naming a pool.
    spawner.Destroy(false);
    EXPECT_TRUE(second);
    spawner.Destroy(true);
    EXPECT_FALSE(second);
}

TEST_F(Loading, AHiddenRowIsReusedAtTheEndOfItsList) {
    auto& list = NewObject().Add<Game::Pooling::PoolHandler>();
    list.prefab = {{"Row", [](Object&) {}}, {"Plus", [](Object&) {}}};
    Object& first = list.Get(0).Root();
    list.Get(0);
    first.SetActive(false);
    // A hidden row is reused whatever index is asked for, so Get(1) returns an object made from
    // prefab 0. It moves to the end of the children, which keeps the rows in the order they were
    // handed out.
    EXPECT_EQ(&list.Get(1).Root(), &first);
    EXPECT_EQ(list.Root().Children().back(), &first);
    // No hidden row is left to reuse, so the index has to name a prefab, and there are just two.
    EXPECT_THROW(list.Get(2), std::runtime_error);
    list.Clear();
    EXPECT_EQ(list.Get(1).Root().name, "Plus0");
}

TEST_F(Loading, RequestsForOneAddressShareALoadAndAMissingOneGivesNone) {
    int loads = 0;
    Assets::Register<int>("Number", [&] { return std::make_shared<int>(++loads); });
    Game::AssetLoader::AddressableAssetLoader loader;
    // Not awaited, so the next request arrives while this one may still be loading. A result of 1
    // shows that they shared it.
    loader.LoadAsync<int>("Number").Forget();
    EXPECT_EQ(*Await(loader.LoadAsync<int>("Number")), 1);
    EXPECT_EQ(Await(loader.LoadAsync<int>("Nothing")), nullptr);
    loader.ReleaseAll();
    EXPECT_EQ(*Await(loader.LoadAsync<int>("Number")), 2);
}

TEST_F(Loading, TheOldSceneIsHiddenOnceBeforeTheNewIsPresentedAtAnyTimeScale) {
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        std::string heard;
        const auto loader = SceneLoader::Load("Stage");
        loader->onSceneLoaded.Add([&](SceneLoader&) { heard += "loaded "; });
        loader->onLastSceneHidden.Add([&](SceneLoader&) { heard += "hidden "; });
        loader->onScenePresented.Add([&](SceneLoader&) { heard += "presented"; });
        // The new scene has to become active even at a time scale of 0, so normal speed is
        // restored only after this wait.
        Await(loader->ActiveScene());
        Time::SetScale(1);
        driver.Wait(1);
        EXPECT_EQ(heard, "loaded hidden presented");
    }
    EXPECT_THROW(Await(SceneLoader::Load("Nowhere")->ActiveScene()), std::runtime_error);
}

TEST_F(Loading, EveryCurtainCoversAndUncoversWhileGameTimeStandsStill) {
    using namespace Game::Transitioner;
    Controller& curtain = Scenes::Build(Scenes::Active(), "Curtain", BuildCurtain).Require<Controller>();
    // Takes one kind of view through a full cycle on the shared curtain.
    const auto check = [&]<class View>(View& view) {
        view.Root().SetActive(false);
        view.Layout();
        view.Init();
        curtain.block = view;
        // Releasing just before the trigger checks that an unfinished release does not uncover the
        // curtain that is then closed.
        curtain.Release().Forget();
        Await(curtain.Trigger({}));
        driver.Wait(1);
        // The point lies near a corner, so a handler found there shows that input is blocked out
        // to the edges.
        EXPECT_NE(Engine::Input::HandlerAt({-2.7f, 4.9f}), nullptr);
        Await(curtain.Release());
        driver.Wait(0.5f);
        EXPECT_FALSE(curtain.IsShown());
    };
    Time::SetScale(0);
    check(curtain.Root().AddChild("View").Add<Game::Transitioner::Block>());
    check(curtain.Root().AddChild("View").Add<FadeBlock>());
    check(curtain.Root().AddChild("View").Add<TwirlLogo>());
}

TEST_F(Loading, ABurstOfTokensFinishesEachExactlyOnceHoweverItIsCutShort) {
    ResourceToken::Register("Token", {"icons/coin"});
    // The cuts range from before the first frame to long after the start. Tokens that are
    // destroyed must still report, so the count is 6 each time, neither short nor doubled.
    for (const int cutAfterFrames : {0, 3, 12, 40, 300}) {
        int finished = 0;
        const Ref<CoinScatter> scatter = Await(Game::Pool::Take<CoinScatter>(CoinScatter::Address));
        scatter->SetUp("Token", 0.04f, {}, 6, NewObject().At({2, 4}), {}, [&] { ++finished; }).Forget();
        driver.Frames(cutAfterFrames);
        GameObjectSpawner::Instance->Destroy(true);
        driver.Wait(3);
        EXPECT_EQ(finished, 6) << cutAfterFrames;
    }
}

// Lives outside the fixture because the registry creates the services itself and cannot hand them
// a log.
std::string serviceLog;

// The letter is a template argument so that each service is a type of its own, as services are
// looked up by type.
template <char Name>
class SlowService final : public Service::ServiceSO {
public:
    Task<> OnCreated() override { return Step('c'); }
    Task<> OnStarted() override { return Step('s'); }

private:
    // The space is written only after the delay, so two overlapping steps would show as AcBc
    // instead of Ac Bc.
    static Task<> Step(char step) {
        serviceLog += {Name, step};
        co_await Delay(0.1f);
        serviceLog += ' ';
    }
};

TEST_F(Loading, ServicesAreCreatedAndThenStartedOneAtATimeByTheFirstRegistryOnly) {
    using Service::ServiceHandler;
    auto& registry = NewObject().Add<ServiceHandler>(Service::Services::Of<SlowService<'A'>, SlowService<'B'>>());
    // A second registry is ignored: C never appears in the log, and asking for it throws.
    NewObject().Add<ServiceHandler>(Service::Services::Of<SlowService<'C'>>());
    Await(registry.StartServices());
    EXPECT_EQ(serviceLog, "Ac Bc As Bs ");
    EXPECT_TRUE(ServiceHandler::IsReady());
    EXPECT_THROW(Service::Get<SlowService<'C'>>(), std::runtime_error);
}

}  // namespace
