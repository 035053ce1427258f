// The praise word after a good shot: every word in turn, outlined, kept below the top bar.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "launcher/launcher_scene_data.h"
#include "launcher/praise.h"
#include "platform/engine/text_mesh.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

TEST_F(LauncherTest, PraiseWordsVaryOverALevelAndNeverRepeatBackToBack) {
    StartLevel("two-matches");
    // Real pops first: the draws between praises are the game's own.
    Shoot(Above(0.1f));
    Shoot(Above());
    std::vector<std::string> shown;
    for (int i = 0; i < 36; ++i) {
        shooter_->DisplayPraise({0, 0, 0});
        RunFrames(2);
        shown.push_back(shooter_->m_comboPraise->text);
    }
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "at " << i;
    // Rounds of twelve, each word once a round: over three rounds' worth every word shows 2–4 times.
    std::map<std::string, int> counts;
    for (const std::string& w : shown) ++counts[w];
    EXPECT_EQ(counts.size(), 12u);
    for (const auto& [word, n] : counts) {
        EXPECT_GE(n, 2) << word;
        EXPECT_LE(n, 4) << word;
    }
    EXPECT_TRUE(std::set<std::string>(shown.begin(), shown.end()).count("SKILLFUL!"));
    EXPECT_GT(shooter_->m_comboPraise->outlineWidth, 0);
}

TEST(PraiseSpot, KeepsTheWordBelowTheBarAndInsideTheView) {
    using namespace hexpop::launcher_scene;
    struct Case {
        engine::Vec3 pop;
        const char* caption;
    } cases[] = {{{0, 0, 0}, "NICE!"},
                 {{0, 7.5f, 0}, "BRILLIANT!"},
                 {{-4.9f, 7.9f, 0}, "FABULOUS!"},
                 {{4.9f, -3, 0}, "AWESOME!"}};
    for (const Case& c : cases) {
        const float size = 0.75f;
        const engine::Vec3 at = hexpop::PraiseSpot(c.pop, c.caption, size, kPraiseTopY, kPraiseHalfWidth);
        const float height = size * 1.2f;
        EXPECT_LE(at.y + height, kPraiseTopY + 1e-4f) << c.caption;  // punched to twice its size
        EXPECT_LE(at.y + kPraiseRise + height / 2, kPraiseTopY + 1e-4f) << c.caption;
        const float half = (static_cast<float>(std::string(c.caption).size()) * size * 0.65f + size) / 2;
        EXPECT_LE(std::abs(at.x) + half, kPraiseHalfWidth + 1e-4f) << c.caption;
        if (c.pop.y < 4) {
            EXPECT_FLOAT_EQ(at.y, c.pop.y) << "a low pop keeps its height";
        }
    }
}

}  // namespace
}  // namespace launcher_testing
