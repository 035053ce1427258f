/*
 * Turns clip names into playing sound objects and applies the music and effect switches to them.
 * PlaySound goes through the one instance in s_state.api, which copies a template object, sets the
 * volume from the switch and lets AudioHelper start the clip. Weak references to the started
 * sources let a later switch change reach sounds already playing. Create or Awake must have run
 * first; until then requests are dropped with a single warning.
 */
#include "services/sound_manager.h"

#include <algorithm>

#include "art/sound_clips.h"
#include "model/main_model.h"
#include "model/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/settings_store.h"
#include "services/audio_helper.h"

namespace hexpop {

SoundManager* SoundManager::Create() {
    if (s_state.api) return s_state.api;
    auto* object = engine::GameObject::Create("SoundManager");
    engine::DontDestroyOnLoad(object);
    // Ready at once, even when made while a scene is being built (Awake then comes later).
    object->AddComponent<SoundManager>()->Init();
    return s_state.api;
}

void SoundManager::Awake() { Init(); }

void SoundManager::Init() {
    // Create calls Init directly and Awake calls it again later; this test makes the second call
    // harmless, so clips and references gathered in between are kept.
    if (s_state.api == this) return;
    if (s_state.api) {
        engine::Debug::LogWarning("SoundManager: one already runs; the new one is removed");
        engine::Destroy(this);
        return;
    }
    s_state.api = this;
    engine::DontDestroyOnLoad(&gameObject());
    m_musicOn = StoredKeys::Peek(StoredKeys::musicSetting);
    m_soundOn = StoredKeys::Peek(StoredKeys::soundSetting);
    // Only clips listed here are throttled: a non-looping "common_getcoin" starts at most once per
    // 0.1 s.
    m_durationConfig = {{"common_getcoin", 0.1f}};
    m_duration.clear();
    m_audioTemplate = engine::GameObject::CreateTemplate("Audio");
    // Copies must stay silent until Play has given them a clip and the volume is set.
    m_audioTemplate->AddComponent<engine::AudioSource>()->playOnAwake = false;
    m_audioTemplate->AddComponent<AudioHelper>();
    m_clips.clear();
    m_sounds.clear();
    m_music = {};
}

void SoundManager::OnDestroy() {
    // A rejected duplicate also ends up here; without this test it would clear the pointer to the
    // running instance.
    if (s_state.api != this) return;
    // HasCurrent comes first because Current needs an engine to return. Progress is saved on
    // quitting, not when the manager is destroyed for another reason.
    if (engine::Engine::HasCurrent() && engine::Engine::Current().quitting()) SaveAllInfoOnQuit();
    if (m_audioTemplate) engine::Destroy(m_audioTemplate.get());
    m_audioTemplate = {};
    s_state.api = nullptr;
}

void SoundManager::SaveAllInfoOnQuit() { MainModel::SaveAllInfo(); }

SoundManager* SoundManager::Api() {
    if (!s_state.api && !s_state.warnedMissing) {
        engine::Debug::LogWarning("SoundManager: no sound manager yet; sounds are not played");
        s_state.warnedMissing = true;
    }
    return s_state.api;
}

engine::GameObject* SoundManager::PlaySound(std::string_view clipName, bool loop, bool music) {
    SoundManager* api = Api();
    if (!api) return nullptr;
    return music ? api->PlayMusic(clipName, loop) : api->PlayEffect(clipName, loop);
}

engine::GameObject* SoundManager::NewSoundObject(std::string_view clipName) {
    engine::GameObject* object = engine::Instantiate(*m_audioTemplate);
    object->set_name(std::string(clipName));
    return object;
}

engine::GameObject* SoundManager::PlayMusic(std::string_view clipName, bool loop) {
    // One music source per scene: it ends with its scene, so the next scene starts its own.
    if (m_music) return nullptr;
    engine::GameObject* object = NewSoundObject(clipName);
    auto* helper = object->GetComponent<AudioHelper>();
    auto* source = object->GetComponent<engine::AudioSource>();
    // Switched-off music still plays, at volume 0, so switching it on later makes it audible
    // without a new request.
    source->volume = m_musicOn ? 1.f : 0.f;
    helper->Play(FindClip(clipName), loop);
    m_music = source;
    return object;
}

engine::GameObject* SoundManager::PlayEffect(std::string_view clipName, bool loop) {
    double now = engine::Time::realtimeSinceStartup();
    if (!loop) {
        auto interval = m_durationConfig.find(clipName);
        auto last = m_duration.find(clipName);
        // A dropped request leaves the recorded time alone. With requests at 10.00, 10.05 and
        // 10.12 s, the second is dropped and the third plays, being 0.12 s after the first.
        if (interval != m_durationConfig.end() && last != m_duration.end() &&
            now - last->second < interval->second)
            return nullptr;
    }
    m_duration[std::string(clipName)] = now;
    // Played once and at once. (Restarting the source half a second later, as an older design
    // did, makes every effect lag its cause — a pop heard after the bubble is gone.)
    engine::GameObject* object = NewSoundObject(clipName);
    auto* source = object->GetComponent<engine::AudioSource>();
    source->volume = m_soundOn ? 1.f : 0.f;  // set before starting, so no blip when effects are off
    object->GetComponent<AudioHelper>()->Play(FindClip(clipName), loop);
    // Finished sources are dropped now and then, so a long session does not pile them up.
    if (m_sounds.size() >= 64)
        std::erase_if(m_sounds, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    m_sounds.emplace_back(source);
    return object;
}

engine::AudioClipPtr SoundManager::FindClip(std::string_view clipName) {
    for (const auto& clip : m_clips)
        if (clip->name == clipName) return clip;
    // Clips are synthesized on first use; keep each one once it exists.
    engine::AudioClipPtr clip = art::Clip(clipName);
    // A failed lookup is not remembered, so the next request for that name tries and warns again.
    if (clip)
        m_clips.push_back(clip);
    else
        engine::Debug::LogWarning("SoundManager: no clip named '" + std::string(clipName) + "'");
    return clip;
}

engine::AudioClipPtr SoundManager::GetClip(std::string_view clipName) {
    // Without a manager the clip is still fetched, but not kept in m_clips.
    if (!s_state.api) return art::Clip(clipName);
    return s_state.api->FindClip(clipName);
}

// Needs a running instance, as it dereferences s_state.api unchecked; MuteMusic and MuteSound test
// for one before calling.
void SoundManager::StoreFlags() {
    StoredKeys::Write(StoredKeys::musicSetting, s_state.api->m_musicOn);
    StoredKeys::Write(StoredKeys::soundSetting, s_state.api->m_soundOn);
    engine::PlayerPrefs::Save();
}

void SoundManager::MuteMusic(bool mute, bool save) {
    SoundManager* api = Api();
    if (!api) return;
    if (save) {
        api->m_musicOn = !mute;
        StoreFlags();
    } else {
        // Unmuting rereads the stored switch, so music the player turned off stays off after an
        // ad: mute gives false, unmute gives the stored false again.
        api->m_musicOn = mute ? false : StoredKeys::Peek(StoredKeys::musicSetting);
    }
    api->ApplyMusicVolume();
}

void SoundManager::MuteSound(bool mute, bool save) {
    SoundManager* api = Api();
    if (!api) return;
    if (save) {
        api->m_soundOn = !mute;
        StoreFlags();
    } else {
        // Same rule as for music: a temporary mute leaves the stored setting untouched, which is
        // what unmuting relies on.
        api->m_soundOn = mute ? false : StoredKeys::Peek(StoredKeys::soundSetting);
    }
    api->ApplySoundVolume();
}

void SoundManager::ApplyMusicVolume() {
    if (m_music) m_music->volume = m_musicOn ? 1.f : 0.f;
}

void SoundManager::ApplySoundVolume() {
    // Sources of finished sounds leave empty references; they must go before the loop, which
    // dereferences each entry unchecked.
    std::erase_if(m_sounds, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
    for (auto& s : m_sounds) s->volume = m_soundOn ? 1.f : 0.f;
}

bool SoundManager::IsMusicOn() {
    // Before a manager exists the stored setting answers; afterwards the live flag does, which is
    // false during a temporary mute.
    return s_state.api ? s_state.api->m_musicOn : StoredKeys::Peek(StoredKeys::musicSetting);
}
bool SoundManager::IsSoundOn() {
    return s_state.api ? s_state.api->m_soundOn : StoredKeys::Peek(StoredKeys::soundSetting);
}

}  // namespace hexpop
