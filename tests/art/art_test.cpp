// The procedural art: every bubble kind has its own sprite, the play colours read apart, and
// every sound the game asks for exists at a sane level, with music that loops without a seam.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/ball_sprites.h"
#include "art/sound_clips.h"
#include "art/ui_sprites.h"

namespace {

// Checks the drawn sprites and synthesized sounds by measuring them, not by comparing them with
// stored pictures or recordings. BubbleSprites gathers the sprites that must all differ, and
// MeanCentre reduces a sprite to one average colour; the sprite tests apply them to the single
// cached set behind art::Balls(). The sound tests fetch clips by name and measure peak, energy and
// the step across the loop point.
std::vector<engine::SpritePtr> BubbleSprites(const art::BallSprites& b) {
    std::vector<engine::SpritePtr> all;
    for (const auto* family : {&b.plain, &b.plus, &b.minus, &b.ghost, &b.paint, &b.colorBlindSymbol})
        all.insert(all.end(), family->begin(), family->end());
    all.insert(all.end(), b.duo.begin(), b.duo.end());
    all.insert(all.end(), b.wood.begin(), b.wood.end());
    all.insert(all.end(), b.captive.begin(), b.captive.end());
    all.insert(all.end(), b.iceThaw.begin(), b.iceThaw.end());
    for (const auto& s : {b.metal, b.blackHole, b.switchOn, b.switchOff, b.ice, b.key, b.morph, b.morphInner,
                          b.soap, b.cloud, b.tileHighlight})
        all.push_back(s);
    for (const char* name : art::kBoosterNames) {
        // A booster without a picture goes in as null instead of being skipped, so the caller's
        // check for null reports the gap.
        all.push_back(b.boosterIcon.count(name) ? b.boosterIcon.at(name) : nullptr);
        all.push_back(b.boosterBall.count(name) ? b.boosterBall.at(name) : nullptr);
    }
    return all;
}

// Mean straight colour of the opaque pixels within `radius` of the centre.
std::array<double, 3> MeanCentre(const engine::Sprite& s, int radius) {
    const auto& t = *s.texture;
    std::array<double, 3> sum{};
    int n = 0;
    // The area is a square: radius 30 covers 60 × 60 pixels about the centre. Nothing is clipped,
    // so the radius must not exceed half the texture's size.
    for (int y = t.height / 2 - radius; y < t.height / 2 + radius; ++y)
        for (int x = t.width / 2 - radius; x < t.width / 2 + radius; ++x) {
            const auto* p = t.pixel(x, y);
            // Clear and half-covered pixels would pull the mean away from the bubble's own colour.
            if (p[3] < 250) continue;
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++n;
        }
    // With no opaque pixel at all the divisor is 1, so the mean comes out black instead of
    // dividing by zero.
    for (auto& v : sum) v /= std::max(n, 1);
    return sum;
}

TEST(ArtSprites, EveryKindHasItsOwnBubbleSpriteAtOneUnitAcross) {
    const auto& balls = art::Balls();
    EXPECT_EQ(&balls, &art::Balls()) << "sprites are drawn once and cached";
    auto all = BubbleSprites(balls);
    std::set<const engine::Sprite*> distinct;
    for (const auto& s : all) {
        // Asserted, because the lines below read through the pointer.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->texture->width, art::kBallPixels) << s->name;
        EXPECT_EQ(s->texture->height, art::kBallPixels) << s->name;
        EXPECT_FLOAT_EQ(s->worldSize().x, 1.f) << s->name;
        distinct.insert(s.get());
    }
    // The asset catalogue maps sprites back to kinds by identity: no two kinds may share one.
    EXPECT_EQ(distinct.size(), all.size());
    for (const char* name : {"NORMAL", "BOMB", "RAINBOW", "LIGHTNING", "BEAM"})
        EXPECT_TRUE(balls.aimDot.count(name)) << name;
    // These, like the aiming dots and the interface sprites, need only exist; they are not in the
    // list that must be distinct.
    EXPECT_TRUE(balls.glow && balls.spark);
    const auto& ui = art::Ui();
    for (const auto& s : {ui.starLit, ui.starEmpty, ui.keyIcon, ui.panel, ui.button, ui.pill, ui.circle})
        EXPECT_TRUE(s);
}

TEST(ArtSprites, BubblesAreRoundWithSoftEdges) {
    for (const auto& s : {art::Balls().plain[0], art::Balls().metal, art::Balls().duo[14]}) {
        const auto& t = *s->texture;
        EXPECT_EQ(t.pixel(0, 0)[3], 0) << s->name << ": corners stay clear";
        EXPECT_EQ(t.pixel(64, 64)[3], 255) << s->name;
        // Along the middle row the edge passes through partial coverage, not a hard step.
        int partial = 0;
        // Adds 1 for each of the first twelve pixels whose alpha lies strictly between 0 and 255.
        // An edge that jumped straight from 0 to 255 would give 0.
        for (int x = 0; x < 12; ++x) partial += t.pixel(x, 64)[3] > 0 && t.pixel(x, 64)[3] < 255;
        EXPECT_GE(partial, 1) << s->name;
    }
}

TEST(ArtSprites, PlainColoursReadApartAndMatchTheirTableColour) {
    // Written out here and not read from the art, in the order of plain[0] to plain[5], so two
    // swapped colours fail.
    const float table[6][3] = {{0.3f, 0.5f, 0.9f}, {0.2f, 0.9f, 0.9f}, {0.9f, 0.4f, 0.7f},
                               {0.9f, 0.3f, 0.3f}, {1.f, 0.5f, 0.f},   {0.2f, 0.7f, 0.2f}};
    std::array<std::array<double, 3>, 6> mean;
    for (int i = 0; i < 6; ++i) mean[i] = MeanCentre(*art::Balls().plain[i], 30);
    // The means run from 0 to 255 and the table from 0 to 1, hence the division.
    auto dist = [](const std::array<double, 3>& a, const float b[3]) {
        double d = 0;
        for (int c = 0; c < 3; ++c) d += std::pow(a[c] / 255 - b[c], 2);
        return std::sqrt(d);
    };
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            // A colour is never strictly nearer to its own entry than to that same entry, so the
            // pair with itself is left out.
            if (i == j) continue;
            // Shading moves a mean away from its table colour, so the test asks only that its own
            // entry be the nearest, not that it match.
            EXPECT_LT(dist(mean[i], table[i]), dist(mean[i], table[j]))
                << "colour " << i << " looks like " << j;
            double apart = 0;
            for (int c = 0; c < 3; ++c) apart += std::pow((mean[i][c] - mean[j][c]) / 255, 2);
            // The closest two table colours, 3 and 4, are about 0.37 apart (the root of 0.01 +
            // 0.04 + 0.09), so shading may take up a little under half of that.
            EXPECT_GT(std::sqrt(apart), 0.2) << i << " vs " << j;
        }
    }
}

TEST(ArtSounds, EverySoundTheGameAsksForIsThereAudibleAndUnclipped) {
    std::vector<std::string> wanted{
        "music_ingame",    "music_menu",           "bubble_bounce",      "bubble_fall",
        "bubble_join",     "bubble_pop1",          "clear_bubbles",      "bubble_switch",
        "bubble_shoot",    "bubble_fire",          "bubble_ice",         "bubble_magic",
        "bubble_beam",     "bubble_lightning",     "item_fire",          "item_firecracker",
        "item_lightning",  "item_rainbow",         "item_rainbow_paint", "play_clear",
        "play_fail",       "play_ready",           "play_10move",        "piggy_star",
        "play_star",       "clear_star",           "play_progress",      "popup_in",
        "popup_out",       "popup_outofmoves",     "reward_get",         "reward_spin",
        "clear_highscore", "charging_Booster_max", "common_button",      "common_fill",
        "common_getcoin"};
    // Adds play_star1 to piggy_star3, nine names beside the three without a number.
    for (int n = 1; n <= 3; ++n)
        for (const char* base : {"play_star", "clear_star", "piggy_star"})
            wanted.push_back(base + std::to_string(n));
    for (int n = 1; n <= 6; ++n) wanted.push_back("clear_bubbles" + std::to_string(n));

    const auto& names = art::ClipNames();
    for (const auto& name : wanted) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
        auto clip = art::Clip(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, name);
        EXPECT_EQ(clip->sampleRate, 44100);
        float peak = 0;
        double energy = 0;
        for (float v : clip->Samples()) {
            peak = std::max(peak, std::abs(v));
            energy += v * v;
        }
        // Mean square in decibels. The max guards against an empty clip and the 1e-20 against the
        // logarithm of zero: silence gives -200 dB and fails. The limit of -40 dB is an RMS of
        // 0.01.
        double rmsDb = 10 * std::log10(energy / std::max<std::size_t>(clip->Samples().size(), 1) + 1e-20);
        EXPECT_GT(rmsDb, -40) << "audible";
        // -3 dB is a factor of 0.708, rounded up here.
        EXPECT_LE(peak, 0.71f) << "no louder than -3 dBFS";
        if (name.starts_with("music_"))
            EXPECT_LE(peak, 0.4f) << "music sits under the effects";
        else
            EXPECT_GE(peak, 0.35f) << "effects peak near -6 dBFS";
    }
    // An unknown name gives null, not a silent clip, so callers can tell the two apart.
    EXPECT_EQ(art::Clip("no_such_sound"), nullptr);
}

TEST(ArtSounds, MusicTracksLoopWithoutASeam) {
    for (const char* name : {"music_menu", "music_ingame"}) {
        SCOPED_TRACE(name);
        auto clip = art::Clip(name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), 30.f);
        EXPECT_LE(clip->length(), 60.f);
        const auto& s = clip->Samples();
        // The jump across the loop point is no bigger than an ordinary step between samples.
        double typical = 0;
        for (std::size_t i = 1; i < s.size(); ++i) typical += std::abs(s[i] - s[i - 1]);
        typical /= s.size() - 1;
        // A loop plays the first sample right after the last, so this is the step heard there. The
        // floor of 0.005 decides when the average step is under 0.00125, so a very smooth track is
        // not held to a tiny limit.
        EXPECT_LT(std::abs(s.front() - s.back()), std::max(4 * typical, 0.005))
            << "first " << s.front() << " last " << s.back();
        // Sound all the way through: no silent stretch of a second anywhere, the loop point included.
        const std::size_t second = 44100;
        // The windows last a second and start every half second, so a gap across the border of two
        // (0.5 s to 1.5 s, say) fills the one between them.
        for (std::size_t start = 0; start + second <= s.size(); start += second / 2) {
            double e = 0;
            for (std::size_t i = start; i < start + second; ++i) e += s[i] * s[i];
            // A mean square of 1e-5 is -50 dB, looser than the -40 dB asked of a whole clip, so
            // soft passages pass.
            EXPECT_GT(e / second, 1e-5) << "quiet from " << start / 44100.0 << " s";
        }
    }
}

}  // namespace
