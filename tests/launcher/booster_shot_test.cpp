// Booster shots end to end, the gift-drop trigger, and presses that begin over the UI.

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

// Plays shots through the launcher with simulated presses and checks the charges, moves and queue
// they leave behind. Each row of the booster table names a booster, the bullet type it loads and
// the stock counter it draws on, and one test body runs them all through the same steps: switch,
// shoot, compare. The switch must come before the aim, since the loaded type decides how the aim
// is traced. The remaining tests set up a ready bomb, the gift drop and a covering panel by hand.
struct BoosterCase {
    const char* name;
    int type;
    int* stock;
    Booster booster;
};

class BoosterShotTest : public LauncherTest, public ::testing::WithParamInterface<BoosterCase> {};

// Each booster aimed just right of centre reaches the red bubble at the top middle.
TEST_P(BoosterShotTest, ABoosterShotTakesACharge_AMove_AndClearsWhatItHits) {
    const BoosterCase& c = GetParam();
    StartLevel("two-matches");
    *c.stock = 2;
    shooter_->OnChangeTo(c.booster);
    ASSERT_EQ(MainModel::attempt.bulletType, c.type);
    // Read after the switch, so the drop of one measured below belongs to the shot alone.
    const int moves = MainModel::attempt.bulletPool;
    Shoot(Above(0.1f), 6);
    EXPECT_EQ(BallAt(5, 0), nullptr);
    // Starting from 2 rather than 1 shows that exactly one charge went, not that the stock was
    // emptied.
    EXPECT_EQ(*c.stock, 1);
    EXPECT_EQ(MainModel::attempt.bulletPool, moves - 1);
    // The queue holds one object per move left, so both must shrink together.
    EXPECT_EQ(static_cast<int>(shooter_->bulletPoolObject.size()), moves - 1);
    // The next bullet is an ordinary one again, shown at the launch point.
    EXPECT_EQ(MainModel::attempt.bulletType, kBulletNormal);
    EXPECT_FALSE(MainModel::attempt.isShooting);
    ASSERT_TRUE(shooter_->bullet);
    EXPECT_TRUE(shooter_->bullet->activeSelf());
    // The loaded bullet is the same object as the front of the queue, not a copy of it.
    EXPECT_EQ(shooter_->bullet, shooter_->bulletPoolObject.front());
}

// The stock addresses are taken when the suite is registered, before a fixture runs, so the pool's
// entries must stay in place through each test's setup. The last argument names the tests after
// the boosters; those names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Launcher, BoosterShotTest,
    ::testing::Values(
        BoosterCase{"bomb", kBulletBomb, &MainModel::player.boosterPool[Booster::Bomb], Booster::Bomb},
        BoosterCase{"rainbow", kBulletRainbow, &MainModel::player.boosterPool[Booster::Rainbow],
                    Booster::Rainbow},
        BoosterCase{"lightning", kBulletLightning, &MainModel::player.boosterPool[Booster::Lightning],
                    Booster::Lightning},
        BoosterCase{"beam", kBulletBeam, &MainModel::player.boosterPool[Booster::Beam], Booster::Beam}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, AReadyBombIsFreeAndEmptiesTheDropBar) {
    StartLevel("two-matches");
    MainModel::attempt.bombReady = true;
    shooter_->m_bombProgress->set_value(20);
    // No charge is given here: bombReady alone lets the bomb load. The bar drops from 20 to 0 at
    // the switch, before a shot is fired.
    shooter_->OnChangeTo(Booster::Bomb);
    EXPECT_FLOAT_EQ(shooter_->m_bombProgress->value(), 0);
    Shoot(Above(0.1f), 6);
    // The stock stays at 0 instead of falling to -1, because the shot uses up bombReady in place
    // of a charge.
    EXPECT_EQ(MainModel::player.boosterPool[Booster::Bomb], 0);
    EXPECT_FALSE(MainModel::attempt.bombReady);
}

TEST_F(LauncherTest, OnTheGiftDropLevelTheGiftDropsThreeShotsEarly) {
    StartLevel("open");
    MainModel::player.topLevel = RemoteConfig::values.levelShowGiftDrop - 1;
    std::vector<float> drops;
    auto gift = GameController::onLevelGiftDropEvent.Subscribe([&](float d) { drops.push_back(d); });
    // This shot brings the count from giftDropMoves - 4 to giftDropMoves - 3, which is the one
    // moment the gift drops.
    shooter_->shootCount = RemoteConfig::values.giftDropMoves - 4;
    Shoot(Above());
    EXPECT_EQ(drops, std::vector<float>{5.f});
    Shoot(Above(-2));
    // The next shot moves past that count, so the gift does not drop again.
    EXPECT_EQ(drops.size(), 1u);
}

TEST_F(LauncherTest, APressThatBeginsOverTheUiNeitherAimsNorFires) {
    StartLevel("open");
    auto* canvas = engine::GameObject::Create("test-canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 100;
    auto* panel = engine::GameObject::Create("panel", &canvas->transform());
    // Stretched over a canvas with a high sorting order, the image covers the aim point, so the
    // press begins on UI.
    panel->AddComponent<engine::RectTransform>()->Stretch();
    panel->AddComponent<engine::Image>();
    RunFrames(1);
    const int moves = MainModel::attempt.bulletPool;
    Hold(Above());
    EXPECT_TRUE(shooter_->rays.empty());
    Release(Above());
    EXPECT_FALSE(MainModel::attempt.isShooting);
    EXPECT_EQ(MainModel::attempt.bulletPool, moves);

    // The same press aims once the panel is hidden, which shows that the panel blocked it and not
    // the chosen point.
    panel->SetActive(false);
    Hold(Above());
    EXPECT_FALSE(shooter_->rays.empty());
}

}  // namespace
}  // namespace launcher_testing
