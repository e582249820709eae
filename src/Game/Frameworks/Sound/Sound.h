#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Game/Prelude.h"

using Engine::AudioClip;

namespace Sound {

/// The music and the sounds that belong to no one screen. Of each list, one is picked at random.
class SoundData {
public:
    static constexpr auto Address = "Sound Data";

    std::vector<AudioClip> menuTheme;
    std::vector<AudioClip> gameTheme;
    std::vector<AudioClip> loseMusics;
    std::vector<AudioClip> winMusics;
    AudioClip purchaseSFX;
    AudioClip playSFX;
    std::vector<AudioClip> clickSFXs;

    /// The loaded data; until it has arrived, data without any sound.
    static const SoundData& Default();

    void PlayWin() const;
    void PlayLose() const;
    void PlayMenuTheme() const;
    void PlayGameTheme() const;
    void PlayStartSFX() const;
};

/// The one sound player, with the player's two switches.
class Controller final : public Component {
public:
    static inline Ref<Controller> Instance;
    static inline Event<bool> onSoundChange;

    static bool SfxEnable() { return sfxEnable; }
    static bool MusicEnable() { return musicEnable; }
    static void SetSfxEnable(bool enable);
    static void SetMusicEnable(bool enable);

    // These do nothing while there is no controller.
    static void PlayOneShot(const AudioClip& clip, float vol = 1);
    /// One of the clips, at random.
    static void PlayAnyOf(const std::vector<AudioClip>& clips, float vol = 1);
    static void PlayClickSFX();
    /// A track that is already playing goes on as it is. Without `vol` the volume stays.
    static void PlayMusic(const AudioClip& clip, std::optional<float> vol = {});
    static void PauseMusic();
    static void ContinueMusic();
    static void StopMusic();

    Engine::AudioSource& GetMusicPlayer() const { return *musicPlayer; }
    bool IsReady() const { return soundData != nullptr; }

    void OnStart() override;

private:
    friend class SoundData;

    Task<> LoadSoundData();

    static inline bool sfxEnable = true;
    static inline bool musicEnable = true;

    Ref<Engine::AudioSource> sfxPlayer;
    Ref<Engine::AudioSource> musicPlayer;
    Asset<SoundData> soundData;
};

void Register();

}  // namespace Sound
