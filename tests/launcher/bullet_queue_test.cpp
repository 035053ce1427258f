// The bullet queue: defined colours, moves taken by minus bubbles, swapping; the button model.

#include <gtest/gtest.h>

#include <algorithm>

#include "board/ball_type.h"
#include "launcher/booster_button_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "tests/launcher/launcher_fixture.h"

namespace launcher_testing {
namespace {

// Drives the launcher's bullet queue and its booster buttons and checks that the queue, the loaded
// bullet and the model's move count stay in step. The front of bulletPoolObject is the loaded
// bullet, and the tests compare the two after a rebuild, a shot and a swap. Much of the work is
// spread over time, so a test starts an action, lets seconds run and only then looks at the
// settled state. Table-driven cases cover the move bubbles, the swap and what a booster button
// shows.
std::vector<int> QueueColours(const Shooter& s) {
    std::vector<int> out;
    for (auto& entry : s.bulletPoolObject) out.push_back(Shooter::ColorIndexOf(entry));
    return out;
}

TEST_F(LauncherTest, DefinedBulletColoursMissingFromTheBoardAreDrawnFromTheColoursLeft) {
    // DEFINED_BULLET 0-1-2 with five moves; the board holds cyan (1) and pink (2) only.
    StartLevel("defined");
    // The replacement colours are random, so several seeds are tried; a single one could pass by
    // luck.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        shooter_->GenerateBulletPool(0);
        std::vector<int> colours = QueueColours(*shooter_);
        // Must stop the test on failure, because the lines below index up to 4.
        ASSERT_EQ(colours.size(), 5u);
        // Entries 1 and 2 were defined as colours 1 and 2, which the board still holds, so they
        // are kept.
        EXPECT_EQ(colours[1], 1);
        EXPECT_EQ(colours[2], 2);
        // Entry 0 was defined as colour 0, which the board lacks, and entries 3 and 4 lie past the
        // end of the three defined colours. All of these are drawn from 1 and 2.
        for (int i : {0, 3, 4}) EXPECT_TRUE(colours[i] == 1 || colours[i] == 2) << i << ": " << colours[i];
        EXPECT_EQ(shooter_->bullet, shooter_->bulletPoolObject[0]);
    }
}

// movesLeft is the count after both the shot and the bubbles have been paid for.
struct MovesCase {
    const char* level;
    const char* label;  ///< the one label shown for the shot
    int movesLeft;
};

class MovesBubbleTest : public LauncherTest, public ::testing::WithParamInterface<MovesCase> {};

// "minus": two minus bubbles take 2 × 2 of the 7 moves left; "plus": one plus bubble adds 2 to 4.
TEST_P(MovesBubbleTest, MovesChangedInOneShotShowASingleLabelAndKeepTheQueueEqualToTheMoves) {
    StartLevel(GetParam().level);
    Hold(Above(0.1f));
    Release(Above(0.1f));
    RunSeconds(1.2f);  // the bubbles popped, the label shown
    std::vector<std::string> labels;
    // Labels are found by name among all engine objects. Destroyed ones are skipped, since the
    // list may still hold them.
    for (auto& object : engine_->objects())
        if (object->name() == "Canon_total_turn_update" && !object->destroyed())
            labels.push_back(object->GetComponent<engine::TextMesh>()->text);
    // Comparing the whole list also checks the number of labels: two separate "-2" labels would
    // fail where one "-4" passes.
    EXPECT_EQ(labels, std::vector<std::string>{GetParam().label});
    EXPECT_EQ(MainModel::attempt.bulletPool, GetParam().movesLeft);
    EXPECT_EQ(static_cast<int>(shooter_->bulletPoolObject.size()), GetParam().movesLeft);
    // The label is checked while it is still up; this longer wait lets the shot finish, so the
    // pending count is back at 0 and the next bullet is loaded.
    RunSeconds(3);
    EXPECT_EQ(MainModel::attempt.tempBulletCount, 0);
    EXPECT_FALSE(MainModel::attempt.isShooting);
    EXPECT_EQ(shooter_->bullet, shooter_->bulletPoolObject.front());
}

// The expected counts are 7 - 4 = 3 for the minus level and 4 + 2 = 6 for the plus level.
INSTANTIATE_TEST_SUITE_P(Launcher, MovesBubbleTest,
                         ::testing::Values(MovesCase{"minus", "-4", 3}, MovesCase{"plus", "+2", 6}));

TEST_F(LauncherTest, WhenTheLastRedLeavesTheBoardTheRedBulletsAreRecoloured) {
    StartLevel("last-red");
    Shoot(Above(0.1f));  // the red pair pops; cyan is the only colour left
    // Bullets may only have colours still on the board, and index 1 is all that is left.
    ASSERT_EQ(MainModel::attempt.remainPoolColor, std::vector<int>{1});
    for (int c : QueueColours(*shooter_)) EXPECT_EQ(c, 1);
    // The loaded bullet's colour is also held in bulletColor, which must follow the recolouring or
    // it would disagree with the bullet shown.
    EXPECT_EQ(shooter_->bulletColor, M_COLOR_CYAN);
    // The loaded bullet must end at its full size, and the swap lock must be released, or the
    // player could no longer swap.
    EXPECT_NEAR(shooter_->bullet->transform().localScale().x, shooter_->ballSize, 1e-4f);
    EXPECT_FALSE(shooter_->lockSwap);
}

struct SwapCase {
    const char* level;
    bool swaps;
};

class SwapTest : public LauncherTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapTest, SwappingNeedsTwoBullets) {
    StartLevel(GetParam().level);
    // A copy of the queue, so it keeps the old order for comparison after the click.
    auto before = shooter_->bulletPoolObject;
    engine::Ref<engine::GameObject> loaded = shooter_->bullet;
    parts_.swapButton->Click();
    RunSeconds(1);
    if (GetParam().swaps) {
        ASSERT_EQ(shooter_->bulletPoolObject.size(), 2u);
        // The second bullet has become the front one, and it is the same object moved up, not a
        // new one with its colour.
        EXPECT_EQ(shooter_->bulletPoolObject[0], before[1]);
        EXPECT_EQ(shooter_->bullet, before[1]);
        EXPECT_NEAR(shooter_->bullet->transform().position().y, shooter_->spawnPos.y, 1e-4f);
    } else {
        // With a single bullet there is nothing to trade places with, so the click leaves both the
        // queue and the loaded bullet alone.
        EXPECT_EQ(shooter_->bulletPoolObject, before);
        EXPECT_EQ(shooter_->bullet, loaded);
    }
    // The button must be usable again in both cases, including the click that swapped nothing.
    EXPECT_TRUE(parts_.swapButton->interactable);
}

INSTANTIATE_TEST_SUITE_P(Launcher, SwapTest,
                         ::testing::Values(SwapCase{"one-move", false}, SwapCase{"two-moves", true}));

TEST_F(LauncherTest, ABoosterButtonDoesNothingWhileTheNextBulletMovesIn) {
    StartLevel("two-moves");
    MainModel::player.boosterPool[Booster::Bomb] = 3;
    // Starts the next bullet moving in; boosters stay locked until it arrives.
    shooter_->ToNextBullet(0);
    ASSERT_TRUE(shooter_->m_lockBooster());
    // Ignored because of the lock: the type stays normal although three bombs are in stock. The
    // same call works half a second later.
    shooter_->OnChangeTo(Booster::Bomb);
    EXPECT_EQ(MainModel::attempt.bulletType, kBulletNormal);
    RunSeconds(0.5f);
    shooter_->OnChangeTo(Booster::Bomb);
    EXPECT_EQ(MainModel::attempt.bulletType, kBulletBomb);
    // Cancelling puts the ordinary bullet back, and it has to be visible again once the change is
    // done.
    shooter_->OnSpecialBulletCancel();
    RunSeconds(0.5f);
    EXPECT_EQ(MainModel::attempt.bulletType, kBulletNormal);
    EXPECT_TRUE(shooter_->bullet->activeSelf());
}

TEST_F(LauncherTest, ABoosterWithoutChargesOffersItForItsPrice) {
    StartLevel("two-moves");
    // Empty until the event fires, so a missing offer cannot be mistaken for an offer of some
    // booster.
    std::optional<Booster> offered;
    int price = 0;
    auto offer = GameController::onSpecialPanelOpenEvent.Subscribe(
        [&](Booster booster, engine::SpritePtr, const std::string&, int p) {
            offered = booster;
            price = p;
        });
    // No rainbow charges were given, so the request opens the offer and the loaded bullet keeps
    // its type.
    shooter_->OnChangeTo(Booster::Rainbow);
    EXPECT_EQ(offered, Booster::Rainbow);
    EXPECT_EQ(price, 500);
    EXPECT_EQ(MainModel::attempt.bulletType, kBulletNormal);
    EXPECT_TRUE(MainModel::attempt.showingPopup);
}

// The first three flags are the arguments of the display call and moves is the stock. The last
// three say which of the three objects should end up active.
struct DisplayCase {
    bool ready, infinite, boosted;
    int moves;
    bool offer, stock, unlimited;
};

// Built on the plain engine fixture, because the button model is tested here without a level or a
// launcher.
class SpecialBulletDisplay : public testing_support::EngineTest,
                             public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(SpecialBulletDisplay, ShowsTheOfferTheStockOrTheUnlimitedMark) {
    const DisplayCase& c = GetParam();
    SpecialBullet b(c.moves);
    auto* offer = engine::GameObject::Create("add");
    auto* stock = engine::GameObject::Create("moves");
    auto* unlimited = engine::GameObject::Create("infi");
    // The unlimited mark starts hidden while the other two start shown, so the call has to switch
    // objects both on and off to satisfy the table.
    unlimited->SetActive(false);
    b.m_addMoves = offer;
    b.m_moves = stock;
    b.m_infiMoves = unlimited;
    b.m_textMoves = stock->AddComponent<engine::Text>();
    b.DisplaySpecialBullet(c.ready, c.infinite, c.boosted);
    EXPECT_EQ(offer->activeSelf(), c.offer);
    EXPECT_EQ(stock->activeSelf(), c.stock);
    EXPECT_EQ(unlimited->activeSelf(), c.unlimited);
    // The number matters only when the stock is shown; in the other cases the text is left
    // unchecked.
    if (c.stock) {
        EXPECT_EQ(b.m_textMoves->text, std::to_string(c.moves));
    }
}

// Reading down the rows: a boosted button hides all three even with 3 in stock, an infinite one
// shows only the unlimited mark, and a ready one shows none of them. With no flag set, 2 in stock
// shows the count and 0 shows the offer.
INSTANTIATE_TEST_SUITE_P(Launcher, SpecialBulletDisplay,
                         ::testing::Values(DisplayCase{false, false, true, 3, false, false, false},
                                           DisplayCase{false, true, false, 0, false, false, true},
                                           DisplayCase{true, false, false, 0, false, false, false},
                                           DisplayCase{false, false, false, 2, false, true, false},
                                           DisplayCase{false, false, false, 0, true, false, false}));

TEST_F(LauncherTest, ALockedBoosterButtonHidesItsContent) {
    SpecialBullet b;
    b.levelUnlock = 5;
    auto* content = engine::GameObject::Create("content");
    b.m_contentGroup = content->AddComponent<engine::CanvasGroup>();
    b.m_lock = engine::GameObject::Create("lock")->AddComponent<engine::Image>();
    // True means locked. With levelUnlock at 5, level 4 is still locked and shows the lock over
    // invisible content.
    EXPECT_TRUE(b.GetSpecialBulletStatus(4));
    EXPECT_EQ(b.m_contentGroup->alpha, 0);
    EXPECT_TRUE(b.m_lock->gameObject().activeSelf());
    // The unlock level itself counts as unlocked. The same call undoes the locked look, so it can
    // be repeated as the level changes.
    EXPECT_FALSE(b.GetSpecialBulletStatus(5));
    EXPECT_EQ(b.m_contentGroup->alpha, 1);
    EXPECT_FALSE(b.m_lock->gameObject().activeSelf());
}

}  // namespace
}  // namespace launcher_testing
