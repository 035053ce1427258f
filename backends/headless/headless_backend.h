#pragma once
// The headless backend: no window, a virtual clock of exactly 1/60 s per frame run as fast as the
// CPU allows, a scripted pointer and silent audio that records what was played.

#include <string>
#include <vector>

#include "platform/engine/backend.h"

namespace engine {

class RecordingAudio final : public AudioDevice {
  public:
    struct Played {
        std::string clip;
        float volume;
        bool loop;
        double time;  ///< engine time when asked
    };
    VoiceId Play(const AudioClipPtr& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    void Pause(bool paused) override { paused_ = paused; }

    const std::vector<Played>& played() const { return played_; }
    /// Clip names in the order they were played.
    std::vector<std::string> names() const;
    void Clear() { played_.clear(); }
    bool paused() const { return paused_; }

  private:
    std::vector<Played> played_;
    std::vector<VoiceId> looping_;
    VoiceId next_ = 1;
    bool paused_ = false;
};

class HeadlessBackend final : public Backend {
  public:
    static constexpr float kFrameSeconds = 1.f / 60.f;

    float BeginFrame(FrameInput& input) override;
    bool wantsRenderList() const override { return renderEveryFrame; }
    bool effectsSeen() const override { return renderEveryFrame || !effectsUnseen; }
    void Present(const RenderList&) override { ++presented_; }
    AudioDevice& audio() override { return audio_; }
    RecordingAudio& recordedAudio() { return audio_; }

    /// The pointer as the next frames will see it (screen pixels, origin bottom left).
    void SetPointer(Vec2 screen, bool pressed);
    void ReleasePointer() { input_.buttons[0] = false; }
    void PressKey(KeyCode key) { input_.keysPressed.push_back(key); }
    /// Wheel lines (positive = up) the next frame reports once.
    void ScrollWheel(float lines) { input_.wheelDelta += lines; }
    void RequestQuit() { input_.quitRequested = true; }
    /// The game goes to the background (true) or comes back (false) from the next frame on.
    void SetApplicationPaused(bool paused) { input_.applicationPaused = paused; }
    long presented() const { return presented_; }
    /// The window modes the game switched to, in order (true: full screen); the size stays.
    const std::vector<bool>& windowModes() const { return windowModes_; }

    bool renderEveryFrame = false;  ///< build render lists anyway (render tests)
    /// Nobody will look at this run: particles keep only their count and ages (the simulator).
    bool effectsUnseen = false;

  private:
    FrameInput input_;
    RecordingAudio audio_;
    long presented_ = 0;
    bool fullScreen_ = false;
    std::vector<bool> windowModes_;
};

}  // namespace engine
