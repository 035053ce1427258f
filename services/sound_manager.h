#pragma once
// SoundManager: plays music and sound effects by clip name, keeps the music and effect switches
// (stored: StoredKeys::musicSetting, soundSetting) and mutes them while an ad plays.
// One persistent instance (s_state.api) made with the loading scene; everything else calls the
// static operations. Each sound is a short-lived object of the current scene.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "hubs/hub_state.h"
#include "platform/engine/audio.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace hexpop {

class SoundManager : public engine::Cloneable<SoundManager> {
  public:
    /// Plays a clip; returns the sound object, or null when the request is dropped (a throttled
    /// effect, a second music request in the same scene, no sound manager yet).
    static engine::GameObject* PlaySound(std::string_view clipName, bool loop = false, bool music = false);
    /// With `save` the switch becomes !mute and is stored; without, mute silences for now and
    /// unmute restores the stored switch (ads).
    static void MuteMusic(bool mute, bool save);
    static void MuteSound(bool mute, bool save);
    static bool IsMusicOn();
    static bool IsSoundOn();
    /// The clip with this name, or null.
    static engine::AudioClipPtr GetClip(std::string_view clipName);

    /// Makes the sound manager on a new persistent object unless one exists; returns it.
    static SoundManager* Create();
    /// The running instance, or null.
    static SoundManager* Instance() { return s_state.api; }
    /// Back to the process-start state (a test's next run): no instance, nothing remembered.
    static void Reset() { s_state = Statics{}; }
    /// What runs when the application quits: the player's progress is written out.
    static void SaveAllInfoOnQuit();

    engine::Ref<engine::GameObject> m_audioTemplate;         ///< copied for every sound
    std::vector<engine::AudioClipPtr> m_clips;               ///< clips asked for so far
    engine::Ref<engine::AudioSource> m_music;                ///< this scene's music, or none
    std::vector<engine::Ref<engine::AudioSource>> m_sounds;  ///< effects started so far
    bool m_musicOn = true;
    bool m_soundOn = true;
    std::map<std::string, float, std::less<>> m_durationConfig;  ///< clip → minimum seconds between starts
    std::map<std::string, double, std::less<>> m_duration;       ///< clip → when it last started

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct Statics {
        SoundManager* api = nullptr;
        bool warnedMissing = false;  ///< the "no sound manager yet" line was logged
    };
    static HubState<Statics> s_state;

    static SoundManager* Api();
    void Init();
    engine::GameObject* PlayEffect(std::string_view clipName, bool loop);
    engine::GameObject* PlayMusic(std::string_view clipName, bool loop);
    engine::GameObject* NewSoundObject(std::string_view clipName);
    engine::AudioClipPtr FindClip(std::string_view clipName);
    void ApplyMusicVolume();
    void ApplySoundVolume();
    static void StoreFlags();
};

// Out of the class: the struct's member initializers are not usable inside it.
inline HubState<SoundManager::Statics> SoundManager::s_state;

}  // namespace hexpop
