// The voices mixed in pieces: what comes out is the clip's samples, in order and round the loop,
// in the device's own format, with nothing held but the piece being mixed.
#ifdef HEXPOP_HAS_SDL
#include "backends/sdl/stream_mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace engine;

/// A clip read from a vector; counts its reads, and fails from `failAt` on.
class VectorReader final : public ClipReader {
  public:
    // The default failAt is beyond any position, so such a reader never fails.
    explicit VectorReader(std::vector<float> s, std::size_t failAt = SIZE_MAX)
        : s_(std::move(s)), failAt_(failAt) {}
    std::size_t Read(std::size_t at, std::span<float> out) override {
        // Only the position where a read starts is compared with failAt, so a read begun before it
        // may run past it. The size check also keeps the subtraction below from wrapping round.
        if (at >= s_.size() || at >= failAt_) return 0;
        // Near the end the read is short: asked for 1024 samples at 1024 of 1500, it gives 476.
        const std::size_t n = std::min(out.size(), s_.size() - at);
        std::memcpy(out.data(), s_.data() + at, n * sizeof(float));
        return n;
    }

  private:
    std::vector<float> s_;
    std::size_t failAt_;
};

std::vector<float> Ramp(std::size_t n) {
    std::vector<float> s(n);
    // The wave stays within ±0.801, so nothing is clipped, and the small offset keeps the first
    // sample from being zero, which would look like silence.
    for (std::size_t i = 0; i < n; ++i) s[i] = 0.8f * std::sin(0.013f * static_cast<float>(i)) + 0.001f;
    return s;
}

/// `calls` mixing calls of `frames` frames each, from silence, as floats (mono F32 devices).
std::vector<float> MixF32(StreamMixer& m, int calls, std::size_t frames) {
    std::vector<float> out;
    for (int c = 0; c < calls; ++c) {
        std::vector<float> piece(frames, 0.f);
        // Mix takes the buffer's length in bytes, not in frames.
        m.Mix(reinterpret_cast<Uint8*>(piece.data()), static_cast<int>(frames * sizeof(float)));
        out.insert(out.end(), piece.begin(), piece.end());
    }
    return out;
}

TEST(StreamMixer, PlaysTheClipAsItIsAndRoundTheLoop) {
    const std::vector<float> clip = Ramp(2500);  // not a multiple of the 1024-frame pieces
    StreamMixer m(44100, AUDIO_F32SYS, 1);
    // The clip's rate is the device's and the volume is 1, so the output can be compared exactly,
    // without a tolerance.
    ASSERT_TRUE(m.Add(7, std::make_unique<VectorReader>(clip), clip.size(), 44100, 1.f, true));
    // 6144 frames of a 2500-sample clip cross the loop point twice, at 2500 and at 5000, both
    // inside a piece.
    const std::vector<float> out = MixF32(m, 6, 1024);
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], clip[i % clip.size()]) << "frame " << i << " (the loop joins without a gap)";
    EXPECT_TRUE(m.Has(7));
    m.Stop(7);
    EXPECT_FALSE(m.Has(7));
    EXPECT_EQ(MixF32(m, 1, 16), std::vector<float>(16, 0.f));
}

TEST(StreamMixer, AOneShotEndsAtItsEndAndAFailedReadEndsTheVoice) {
    const std::vector<float> clip = Ramp(1500);
    StreamMixer m(44100, AUDIO_F32SYS, 1);
    ASSERT_TRUE(m.Add(1, std::make_unique<VectorReader>(clip), clip.size(), 44100, 1.f, false));
    // Volume 0 keeps this voice out of the sum, so the output can be checked against voice 1
    // alone. It loops, so only the failed read can end it.
    ASSERT_TRUE(m.Add(2, std::make_unique<VectorReader>(clip, 300), clip.size(), 44100, 0.f, true));
    const std::vector<float> out = MixF32(m, 2, 1024);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i < clip.size() ? clip[i] : 0.f) << i;
    EXPECT_FALSE(m.Has(1));
    EXPECT_FALSE(m.Has(2)) << "a loop whose file stops reading ends instead of spinning";
}

TEST(StreamMixer, VolumePauseAndBadSamples) {
    std::vector<float> clip(64, 0.5f);
    // A sample that is not a number should come out as silence, and 7 should be limited to 1
    // before the half volume makes it 0.5.
    clip[3] = NAN;
    clip[4] = 7.f;
    StreamMixer m(44100, AUDIO_F32SYS, 1);
    ASSERT_TRUE(m.Add(1, std::make_unique<VectorReader>(clip), clip.size(), 44100, 0.5f, false));
    m.Pause(true);
    EXPECT_EQ(MixF32(m, 1, 8), std::vector<float>(8, 0.f));
    m.Pause(false);
    std::vector<float> out = MixF32(m, 1, 8);
    EXPECT_FLOAT_EQ(out[0], 0.25f) << "paused, it kept its place; half volume";
    // The bad samples still sit at 3 and 4 of the first piece after the pause, which shows that
    // the paused call used up none of the clip; the flat 0.5 around them could not.
    EXPECT_EQ(out[3], 0.f);
    EXPECT_FLOAT_EQ(out[4], 0.5f);
    m.SetVolume(1, 0.f);
    EXPECT_EQ(MixF32(m, 1, 8), std::vector<float>(8, 0.f));
}

TEST(StreamMixer, ConvertsToADeviceOfAnotherFormat) {
    const std::vector<float> clip = Ramp(3000);
    {
        SCOPED_TRACE("16-bit stereo at the clip's rate: within 16-bit quantisation, both sides");
        StreamMixer m(44100, AUDIO_S16SYS, 2);
        ASSERT_TRUE(m.Add(1, std::make_unique<VectorReader>(clip), clip.size(), 44100, 1.f, true));
        std::vector<std::int16_t> out;
        for (int c = 0; c < 8; ++c) {
            // Two samples for each frame, left and right, so a piece holds 2048 values and Mix is
            // given 4096 bytes.
            std::vector<std::int16_t> piece(2 * 1024, 0);
            m.Mix(reinterpret_cast<Uint8*>(piece.data()), static_cast<int>(piece.size() * 2));
            out.insert(out.end(), piece.begin(), piece.end());
        }
        for (std::size_t f = 0; f < out.size() / 2; ++f) {
            const float want = clip[f % clip.size()] * 32767.f;
            // One step of tolerance accepts a conversion that rounds as well as one that cuts off
            // the fraction.
            ASSERT_NEAR(out[2 * f], want, 1.01f) << f;
            ASSERT_EQ(out[2 * f + 1], out[2 * f]) << f;
        }
    }
    {
        SCOPED_TRACE("another rate: resampled to the same tune, its length kept, and a one-shot still ends");
        StreamMixer m(48000, AUDIO_F32SYS, 1);
        ASSERT_TRUE(m.Add(1, std::make_unique<VectorReader>(clip), clip.size(), 44100, 1.f, false));
        // At 48000 the 3000 samples last about 3265 frames, so 6144 frames run well past the end.
        const std::vector<float> out = MixF32(m, 6, 1024);
        EXPECT_FALSE(m.Has(1));
        std::size_t sounding = 0;
        for (std::size_t j = 0; j < out.size(); ++j) {
            if (out[j] == 0.f) continue;
            ++sounding;
            const float t = static_cast<float>(j) * 44100.f / 48000.f;  // where in the clip this frame is
            // The first and last few samples are left out, since resampling blends them with the
            // silence around the clip.
            if (t > 8 && t < 2990) {
                // The wave changes by at most 0.8 * 0.013, about 0.01 a frame, so 0.03 allows a
                // delay of nearly three frames.
                ASSERT_NEAR(out[j], 0.8f * std::sin(0.013f * t) + 0.001f, 0.03f) << j;  // a frame or two late
            }
        }
        EXPECT_NEAR(static_cast<double>(sounding), 3000.0 * 48000 / 44100, 8);
    }
}

}  // namespace
#endif
