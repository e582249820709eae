/*
 * Plays the music and the shared sounds through one controller with two audio sources, one for
 * effects and one for music. Register places the controller in the start scene, where OnStart
 * reads the two switches, claims Instance and starts loading the clip lists. SoundData picks clips
 * from those lists and hands them to the controller's static calls, which check the switches.
 */
#include "Game/Frameworks/Sound/Sound.h"

#include "Engine/Core/Random.h"
#include "Game/Frameworks/SceneLoader/SceneKey.h"
#include "Platform/Host.h"

#include <nlohmann/json.hpp>

namespace Sound {
namespace {
constexpr auto SoundKey = "Sound";
constexpr auto MusicKey = "Music";
constexpr float ClickVolume = 0.35f;
constexpr float MusicVolume = 0.45f;

AudioClip AnyOf(const std::vector<AudioClip>& clips) {
    // An empty list has no index to pick, so it gives an empty clip, which PlayMusic ignores.
    return clips.empty() ? AudioClip{} : clips[Engine::EffectRandom().Range(0, static_cast<int>(clips.size()))];
}

std::shared_ptr<SoundData> ReadSoundData() {
    const Json json = Engine::ReadJson(Engine::AssetPath("config/sound-data.json"));
    // Turns a list of names into clips; a field that is absent gives an empty list.
    const auto clips = [&](const char* field) {
        const auto names = json.value(field, std::vector<std::string>{});
        return std::vector<AudioClip>(names.begin(), names.end());
    };
    // The values fill the members by position, so their order must match the declarations in
    // SoundData.
    return std::make_shared<SoundData>(SoundData{clips("menuTheme"), clips("gameTheme"), clips("loseMusics"),
                                                 clips("winMusics"), json.value("purchaseSFX", ""),
                                                 json.value("playSFX", ""), clips("clickSFXs")});
}

}  // namespace

const SoundData& SoundData::Default() {
    static const SoundData silence;
    // Both tests are needed, since OnStart sets Instance before the data has arrived.
    return Controller::Instance && Controller::Instance->IsReady() ? *Controller::Instance->soundData : silence;
}

void SoundData::PlayWin() const {
    Controller::PlayAnyOf(winMusics);
}

void SoundData::PlayLose() const {
    Controller::PlayAnyOf(loseMusics);
}

void SoundData::PlayMenuTheme() const {
    Controller::PlayMusic(AnyOf(menuTheme));
}

void SoundData::PlayGameTheme() const {
    Controller::PlayMusic(AnyOf(gameTheme));
}

void SoundData::PlayStartSFX() const {
    Controller::PlayOneShot(playSFX);
}

void Controller::SetSfxEnable(bool enable) {
    // The flag changes before the event is raised, so a handler that reads SfxEnable gets the new
    // value.
    sfxEnable = enable;
    onSoundChange(enable);
    Platform::Prefs().SetInt(SoundKey, enable);
}

void Controller::SetMusicEnable(bool enable) {
    musicEnable = enable;
    enable ? ContinueMusic() : PauseMusic();
    Platform::Prefs().SetInt(MusicKey, enable);
}

void Controller::PlayOneShot(const AudioClip& clip, float vol) {
    if (Instance && sfxEnable) {
        Instance->sfxPlayer->PlayOneShot(clip, vol);
    }
}

void Controller::PlayAnyOf(const std::vector<AudioClip>& clips, float vol) {
    PlayOneShot(AnyOf(clips), vol);
}

void Controller::PlayClickSFX() {
    PlayAnyOf(SoundData::Default().clickSFXs, ClickVolume);
}

void Controller::PlayMusic(const AudioClip& clip, std::optional<float> vol) {
    // A track asked for while music is off is not remembered: the player keeps the clip it had,
    // and ContinueMusic acts on that one.
    if (!Instance || !musicEnable || !clip) {
        return;
    }
    Engine::AudioSource& player = Instance->GetMusicPlayer();
    // Returning here keeps the track from starting over; a new vol is ignored as well.
    if (player.IsPlaying() && player.clip == clip) {
        return;
    }
    player.clip = clip;
    player.volume = vol.value_or(player.volume);
    player.loop = true;
    player.Play();
}

void Controller::PauseMusic() {
    if (Instance) {
        Instance->musicPlayer->Pause();
    }
}

void Controller::ContinueMusic() {
    if (Instance) {
        Instance->musicPlayer->UnPause();
    }
}

void Controller::StopMusic() {
    if (Instance) {
        Instance->musicPlayer->clip = {};
        Instance->musicPlayer->Stop();
    }
}

void Controller::OnStart() {
    // A second controller, as when the start scene is loaded again, removes itself before it
    // touches the switches or Instance.
    if (Instance) {
        return Root().Destroy();
    }
    // Without a stored value the default of 1 turns the switch on; any stored value but 1 turns it
    // off.
    sfxEnable = Platform::Prefs().GetInt(SoundKey, 1) == 1;
    musicEnable = Platform::Prefs().GetInt(MusicKey, 1) == 1;
    sfxPlayer = Root().Add<Engine::AudioSource>();
    musicPlayer = Root().Add<Engine::AudioSource>();
    musicPlayer->volume = MusicVolume;
    // Set only after both sources exist, because the static calls test Instance and then use the
    // sources unchecked.
    Instance = this;
    Scenes::KeepAcrossScenes(Root());
    LoadSoundData().Forget();
}

Task<> Controller::LoadSoundData() {
    soundData = co_await Assets::LoadAsync<SoundData>(SoundData::Address);
}

void Register() {
    Assets::Register<SoundData>(SoundData::Address, ReadSoundData);
    Scenes::Place(SceneKey::START, "Sound", [](Object& root) { root.Add<Controller>(); });
}

}  // namespace Sound
