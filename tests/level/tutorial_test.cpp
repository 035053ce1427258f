// The level tutorial in the level scene: which hint each level shows and where it points, that a
// dismissed hint is stored and not shown again, that every hint lets play go on once dismissed,
// and that a hint whose target is not on screen is skipped with a log line.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/tutorial.h"
#include "platform/engine/device.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "popups/tutorial_popup.h"
#include "tests/level/level_fixture.h"

namespace level_testing {
namespace {

class TutorialTest : public LevelSceneTest {
  public:  // the case tables' lambdas act through it
    using LevelSceneTest::Shoot;
    ~TutorialTest() override { engine::Debug::SetSink({}); }

    /// Opens map level `level` (the long board) for a player who has just reached it, and runs
    /// until a little after the start gate: a hint there has opened.
    void Open(int level) {
        UseLevel("long", level);
        engine::PlayerPrefs::SetInt("top-level", level - 1);
        MainModel::SaveMapLevel(level, false);
        RegisterScenes();
        StartServices();
        engine::SceneManager::LoadScene(SceneIndex::Level);
        RunFrames(2);  // the scene loads at the end of the frame and starts a new session
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
        RunSeconds(0.3f);
    }

    Tutorial& tutorial() { return *CurrentLevelScene().tutorial; }
    std::string Shown() { return tutorial().shown() ? std::string(tutorial().shown()->name) : "none"; }
    /// The player may aim: nothing holds the launcher.
    static bool PlayGoesOn() { return !MainModel::attempt.isShooting && !MainModel::attempt.showingPopup; }

    /// Touches canvas point `canvas` for a frame and lets go (the real input path).
    void Tap(engine::Vec2 canvas) {
        const float w = static_cast<float>(engine::Screen::width()),
                    h = static_cast<float>(engine::Screen::height());
        const engine::Vec2 screen{(canvas.x + engine::kCanvasWidth / 2) * w / engine::kCanvasWidth,
                                  (canvas.y + engine::kCanvasHeight / 2) * h / engine::kCanvasHeight};
        backend.SetPointer(screen, true);
        RunFrames(1);
        backend.SetPointer(screen, false);
        RunFrames(1);
    }
    /// Taps the middle of the button a player taps to dismiss the shown hint.
    void TapHint() {
        engine::Button* button = tutorial().DismissButton();
        ASSERT_NE(button, nullptr) << "no hint waits for a tap";
        Tap(button->gameObject().GetComponent<engine::RectTransform>()->canvasRect().center());
    }

    static engine::Vec2 CentreOf(const engine::GameObject* go) {
        return go->GetComponent<engine::RectTransform>()->canvasRect().center();
    }
    engine::GameObject* BoosterButton(Booster booster) {
        for (std::size_t i = 0; i < scene().specialBullets.size(); ++i)
            if (scene().specialBullets[i].booster == booster)
                return &scene().specialBulletButtons[i]->gameObject();
        return nullptr;
    }
    /// The pictures the picture popup shows now, by name.
    std::vector<std::string> Pictures() {
        std::vector<std::string> names;
        for (const auto& item : tutorial().tutorialPopup->tutorialItems)
            if (item.m_item->activeInHierarchy()) names.push_back(item.m_item->name());
        return names;
    }
};

// ---- which hint shows on which level ----

enum class Shows { None, Hand, Swap, Mask, Picture };

struct LevelCase {
    int level;
    bool raiseItemEvent;  ///< raise the charge event the launcher raises mid-level (levels 3 and 9)
    const char* hint;     ///< the hint on screen then ("none")
    Shows shows;
    std::optional<Booster> pointsAt;  ///< the booster button under the mask's hole
    const char* picture;              ///< the one picture shown
};

class TutorialLevels : public TutorialTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(TutorialLevels, ShowTheirOwnHintAndPointAtItsTarget) {
    const LevelCase& c = GetParam();
    Open(c.level);
    if (c.raiseItemEvent) {
        EXPECT_EQ(Shown(), "none") << "the charge hints wait for their bar";
        GameController::OnTutorialItemLevel();
        RunSeconds(0.3f);
    }
    EXPECT_EQ(Shown(), c.hint);
    EXPECT_EQ(tutorial().tutorialGameplay.m_popup->activeSelf(),
              c.shows == Shows::Hand || c.shows == Shows::Swap);
    EXPECT_EQ(tutorial().tutorialMask.m_popup->activeSelf(), c.shows == Shows::Mask);
    EXPECT_EQ(tutorial().tutorialPopup->IsShown(), c.shows == Shows::Picture);
    EXPECT_EQ(tutorial().tutorialInput->transform().parent()->gameObject().activeSelf(),
              c.shows == Shows::Hand)
        << "the aim hand";
    // Only the hand hints let the player aim while they are up.
    if (c.shows == Shows::Hand) {
        EXPECT_TRUE(PlayGoesOn());
    } else if (c.shows != Shows::None) {
        EXPECT_TRUE(MainModel::attempt.showingPopup) << "the hint holds the aim until it is tapped";
    }
    if (c.shows == Shows::Swap) {
        EXPECT_EQ(CentreOf(&tutorial().tutorialGameplay.m_maskCutout.edge->gameObject()),
                  CentreOf(&CurrentLevelScene().shooter->m_swapBtn->gameObject()));
    }
    if (c.pointsAt) {
        EXPECT_EQ(CentreOf(&tutorial().tutorialMask.m_maskCutout.edge->gameObject()),
                  CentreOf(BoosterButton(*c.pointsAt)));
        EXPECT_EQ(tutorial().itemName, Name(*c.pointsAt));
    }
    if (c.picture) {
        EXPECT_EQ(Pictures(), std::vector<std::string>{c.picture});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TutorialLevels,
    testing::Values(LevelCase{1, false, "aim", Shows::Hand, {}, nullptr},
                    LevelCase{2, false, "swap", Shows::Swap, {}, nullptr},
                    LevelCase{3, true, "bomb", Shows::Mask, Booster::Bomb, nullptr},
                    LevelCase{4, false, "bounce", Shows::Hand, {}, nullptr},
                    LevelCase{7, false, "metal", Shows::Picture, {}, "picture-metal"},
                    LevelCase{9, true, "beam-charge", Shows::Mask, Booster::Beam, nullptr},
                    LevelCase{15, false, "ice", Shows::Picture, {}, "picture-ice"},
                    LevelCase{19, false, "rainbow", Shows::Mask, Booster::Rainbow, nullptr},
                    LevelCase{20, false, "none", Shows::None, {}, nullptr},
                    LevelCase{29, false, "lightning", Shows::Mask, Booster::Lightning, nullptr},
                    LevelCase{30, false, "none", Shows::None, {}, nullptr},
                    LevelCase{69, false, "black-hole", Shows::Picture, {}, "picture-black-hole"},
                    LevelCase{12, true, "none", Shows::None, {}, nullptr}),
    [](const testing::TestParamInfo<LevelCase>& info) {
        return "level_" + std::to_string(info.param.level);
    });

TEST_F(TutorialTest, LevelNineExplainsTheBeamWhenItsBarStartsAndAgainWhenItIsFull) {
    Open(9);
    GameController::OnTutorialItemLevel();  // the combo bar at 2
    RunSeconds(0.3f);
    EXPECT_EQ(TextAt(tutorial().tutorialMask.m_popup, "panel/text"),
              "If you made 7 combo, you can get the beam!");
    TapHint();
    MainModel::attempt.newProgressItemLevel = false;  // the launcher clears it when the bar is full
    GameController::OnTutorialItemLevel();
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(), "beam");
    EXPECT_EQ(TextAt(tutorial().tutorialMask.m_popup, "panel/text"),
              "You've just made 7 combo, use the beam to blast everything in its path!");
}

// ---- dismissing ----

TEST_F(TutorialTest, EachWayOfDismissingAHintLetsPlayGoOnAndStoresIt) {
    struct Case {
        const char* name;
        int level;
        std::function<void(TutorialTest&)> dismiss;
        const StoredKeys::FlagKey& seen;
    };
    const Case cases[] = {
        {"a tap on the swap hint", 2, [](TutorialTest& t) { t.TapHint(); }, StoredKeys::tutorialSwapSeen},
        {"the back key on the swap hint", 2, [](TutorialTest& t) { EXPECT_TRUE(t.tutorial().Dismiss()); },
         StoredKeys::tutorialSwapSeen},
        {"a tap on the new-bubble picture", 7, [](TutorialTest& t) { t.TapHint(); },
         StoredKeys::tutorialMetalSeen},
        {"the back key on the picture", 15, [](TutorialTest& t) { EXPECT_TRUE(t.tutorial().Dismiss()); },
         StoredKeys::tutorialIceSeen},
        // On level 1 the player aims through the hint: the first touch of the board ends it.
        {"aiming on level 1", 1,
         [](TutorialTest& t) {
             t.Shoot({0, 3});
         },
         StoredKeys::tutorialAimSeen},
        {"the back key on level 1", 1, [](TutorialTest& t) { EXPECT_TRUE(t.tutorial().Dismiss()); },
         StoredKeys::tutorialAimSeen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();  // a new player each time
        Open(c.level);
        ASSERT_NE(Shown(), "none");
        c.dismiss(*this);
        EXPECT_EQ(Shown(), "none");
        EXPECT_TRUE(RunUntil([] { return !MainModel::attempt.showingPopup; }, 1)) << "the aim is free again";
        EXPECT_TRUE(RunUntil([] { return !MainModel::attempt.isShooting; }, 3))
            << "the launcher is free again";
        EXPECT_FALSE(tutorial().tutorialGameplay.m_popup->activeSelf());
        EXPECT_FALSE(tutorial().tutorialInput->transform().parent()->gameObject().activeSelf());
        EXPECT_FALSE(MainModel::attempt.tutorialGameplayLevel);
        EXPECT_TRUE(StoredKeys::Peek(c.seen));
    }
}

TEST_F(TutorialTest, TheRainbowIntroductionLoadsItShowsItsPictureAndThenPlayGoesOn) {
    Open(19);
    ASSERT_EQ(Shown(), "rainbow");
    TapHint();
    EXPECT_EQ(MainModel::attempt.bulletType, 2) << "the rainbow is loaded at once";
    EXPECT_FALSE(MainModel::attempt.newItemLevel);
    RunSeconds(0.4f);
    EXPECT_EQ(TextAt(tutorial().tutorialPopup->m_popup, "content/title"), "New item!");
    EXPECT_EQ(Pictures(), std::vector<std::string>{"picture-rainbow"});
    EXPECT_TRUE(MainModel::attempt.showingPopup);
    TapHint();
    EXPECT_TRUE(RunUntil([] { return PlayGoesOn(); }, 1));
    EXPECT_EQ(MainModel::attempt.bulletType, 2) << "the rainbow is still the bullet to fire";
    EXPECT_TRUE(StoredKeys::Peek(StoredKeys::tutorialRainbowSeen));
    // Six shots later (the rainbow put back meanwhile) the reminder points at its button again;
    // it is never stored.
    CurrentLevelScene().shooter->OnSpecialBulletCancel();
    RunSeconds(0.3f);
    ASSERT_EQ(MainModel::attempt.bulletType, 0);
    MainModel::attempt.movesCount = 5;
    GameController::OnShootFinished(MainModel::attempt.bulletPool);
    RunSeconds(0.3f);
    EXPECT_EQ(Shown(), "rainbow-reminder");
    EXPECT_EQ(CentreOf(&tutorial().tutorialMask.m_maskCutout.edge->gameObject()),
              CentreOf(BoosterButton(Booster::Rainbow)));
    EXPECT_EQ(TextAt(tutorial().tutorialMask.m_popup, "panel/text"), "Don't forget to use the item!");
}

TEST_F(TutorialTest, AHintShownDuringAShotLeavesTheLauncherToTheShot) {
    Open(3);
    // The launcher raises the bomb hint while the shot that filled the bar resolves.
    CurrentLevelScene().shooter->shootCount = 1;
    MainModel::attempt.isShooting = true;
    GameController::OnTutorialItemLevel();
    RunSeconds(0.3f);
    ASSERT_EQ(Shown(), "bomb");
    TapHint();
    RunSeconds(1);
    EXPECT_FALSE(MainModel::attempt.showingPopup);
    EXPECT_TRUE(MainModel::attempt.isShooting) << "only the shot's end lets the next one go";
}

TEST_F(TutorialTest, ADismissedHintIsNotShownAgainWhenTheLevelIsPlayedAgain) {
    for (int level : {2, 19}) {
        SCOPED_TRACE(level);
        engine::PlayerPrefs::DeleteAll();
        Open(level);
        ASSERT_NE(Shown(), "none");
        while (tutorial().shown()) {  // the rainbow's introduction has its picture after the mask
            TapHint();
            RunSeconds(0.4f);
        }
        ASSERT_TRUE(RunUntil([] { return PlayGoesOn(); }, 2));
        menu().Restart();  // through the fade: the old scene plays on until the new one starts
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() != LevelSession::Phase::Playing; }, 5));
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
        RunSeconds(0.5f);
        EXPECT_EQ(Shown(), "none");
        EXPECT_TRUE(PlayGoesOn()) << "nothing holds the board";
        // Nor do the launcher's tutorial aiming or the booster reminders come back.
        EXPECT_FALSE(MainModel::attempt.tutorialGameplayLevel);
        EXPECT_FALSE(MainModel::attempt.newItemLevel);
        EXPECT_EQ(MainModel::attempt.movesCount, -1);
    }
}

// ---- a target that is not there ----

TEST_F(TutorialTest, AHintWhoseTargetIsNotOnScreenIsSkippedWithALogLine) {
    struct Case {
        int level;
        std::function<void(TutorialTest&)> hideTarget;
        bool raise;
        const char* line;
    };
    const Case cases[] = {
        {3, [](TutorialTest& t) { t.BoosterButton(Booster::Bomb)->SetActive(false); }, true,
         "Tutorial: hint bomb on level 3 skipped: the BOMB button is not on screen"},
        {2, [](TutorialTest&) { CurrentLevelScene().shooter->m_swapBtn->gameObject().SetActive(false); },
         false, "Tutorial: hint swap on level 2 skipped: the swap button is not on screen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::PlayerPrefs::DeleteAll();
        std::vector<std::string> warnings;
        engine::Debug::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        UseLevel("long", c.level);
        engine::PlayerPrefs::SetInt("top-level", c.level - 1);
        MainModel::SaveMapLevel(c.level, false);
        RegisterScenes();
        StartServices();
        engine::SceneManager::LoadScene(SceneIndex::Level);
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Intro; }, 5));
        c.hideTarget(*this);
        ASSERT_TRUE(RunUntil([] { return LevelSession::phase() == LevelSession::Phase::Playing; }, 10));
        if (c.raise) GameController::OnTutorialItemLevel();
        RunSeconds(0.3f);
        engine::Debug::SetSink({});
        EXPECT_EQ(Shown(), "none");
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), c.line), warnings.end());
        EXPECT_TRUE(RunUntil([] { return PlayGoesOn(); }, 1)) << "play goes on without the hint";
        for (const TutorialHint& hint : TutorialHints()) EXPECT_FALSE(HintSeen(hint)) << "skipped, not seen";
    }
}

}  // namespace
}  // namespace level_testing
