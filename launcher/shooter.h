#pragma once
// Shooter: the launcher at the bottom of the level scene. It reads the pointer every frame, traces
// the aim with wall bounces and predicts the landing cell, fires, resolves the shot as one timed
// routine, keeps the queue of bullets equal to the moves left and loads the boosters.
//
// One class over several files, one concern each:
//   shooter.cpp          lifecycle and hub subscriptions
//   shooter_input.cpp    the per-frame input loop, tutorial aiming, score-panel fades, shoot()
//   shooter_aim.cpp      the path trace, the snap rule, booster previews, cell highlights
//   aim_line.cpp         drawing and hiding the aim segments and dots
//   shot_flight.cpp      booking the move, the flight, settling, neighbour reactions
//   shot_resolution.cpp  the resolution phases A–G
//   shot_drops.cpp       falling bubbles, cloud release, bars, praise
//   bullet_queue.cpp     building, growing, shrinking, loading, swapping and recolouring the queue
//   boosters.cpp         choosing, loading and cancelling boosters

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/tile.h"
#include "hubs/booster.h"
#include "launcher/aim_trace.h"
#include "model/main_model.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class LineRenderer;
class Slider;
class SpriteRenderer;
class Text;
class TextMesh;
class Transform;
}  // namespace engine

namespace hexpop {

class BallObject;

class Shooter : public engine::Cloneable<Shooter> {
  public:
    // ---- scene references (BuildLauncher fills them) ----
    engine::Transform* spawnBall = nullptr;     ///< launch point
    engine::Transform* spawnerLimit = nullptr;  ///< origin of the aim-angle test
    engine::Transform* shootingLine = nullptr;  ///< parent of the aim dots
    std::vector<engine::LineRenderer*> aimLines;
    engine::GameObject* dot = nullptr;  ///< dot template (inactive)
    std::vector<engine::GameObject*> dots;
    engine::Transform* bulletCounter = nullptr;  ///< next-bullet slot, parent of queued bubbles
    // Objects of other features, held weakly (each may be absent or go away).
    engine::Ref<engine::GameObject> m_scorePanel;   ///< faded while aiming (the HUD's)
    engine::Ref<engine::GameObject> tutorialInput;  ///< the tutorial hand (the tutorial's)
    engine::Ref<engine::GameObject> m_topBorder;    ///< its parent receives bubbles leaving the grid
    engine::TextMesh* m_textAmmo = nullptr;
    engine::Button* m_swapBtn = nullptr;
    engine::Subscription swapClick;  ///< the swap button's click, bound by the builder
    engine::SpriteRenderer* m_spinArrow = nullptr;
    engine::Slider* m_bombProgress = nullptr;  ///< drop bar
    engine::Slider* m_beamProgress = nullptr;  ///< combo bar
    engine::GameObject* m_btnBomb = nullptr;   ///< falling bubbles fly into it
    engine::Text* m_comboCount = nullptr;
    engine::TextMesh* m_comboPraise = nullptr;
    engine::Transform* rescueGirlCheerLeftPositiopn = nullptr;
    engine::Transform* rescueGirlCheerRightPosition = nullptr;
    float speed = 30.f;  ///< flight speed, world units per second

    // ---- aiming state (Part of the input loop) ----
    std::deque<AimHit> rays;
    engine::Vec3 aim, oldAim{1e9f, 1e9f, 0};
    int oldRayCount = 0;
    TilePtr predictPos;
    std::vector<TilePtr> finalBurstRange;
    engine::Vec3 spawnPos;
    engine::Color bulletColor = engine::Color::White();
    float ballSize = 1.f;
    engine::Camera* cam = nullptr;
    engine::SpritePtr aimLineSprite;  ///< the aim-line look in use

    // ---- shot state ----
    engine::Ref<engine::GameObject> bullet;
    std::vector<engine::Ref<engine::GameObject>> bulletPoolObject;
    int score = 0;
    bool onStreak = false;
    /// Target of the drop bar: its value plus the counted bubbles still on their way to it.
    int dropBallCount = 0;
    bool isSnapping = false;
    int shootCount = 0;
    /// The shot (its shootCount) whose resolution ended last: a shot's end may come after the
    /// next shot was fired, and watchers of onShootFinishedEvent tell the two apart by it.
    int finishedShot = 0;
    int currentLevel = 0;
    bool canStartQuest = false;
    PerBooster<int> reportedUses;  ///< booster shots counted for the analytics on this level
    std::vector<std::string> m_praiseTexts;
    int rand = 0;  ///< last drawn bullet colour

    // ---- queue state ----
    bool lockSwap = false;
    bool m_reloadMove = false;
    int LV2SwitchCount = 0;
    bool comboTutorialShown = false;

    /// True while the next bullet moves in, a booster is loaded or a shot is in flight.
    bool m_lockBooster() const;

    // ---- aiming ----
    void GetMouseInput(engine::Vec3 point);
    void GetTouchInput(engine::Vec3 point) { GetMouseInput(point); }
    /// Traces the path into `rays`, snaps and previews boosters, then draws.
    void DrawPoints();
    void GetTopPosition(const AimHit& hit);
    void GetPredictPosition(const AimHit& hit);
    void DisplayBombBullet(int x, int y);
    void DisplayRainbowBullet(int x, int y);
    TilePtr DisplayLightningBullet(int x, int y);
    void DisplayBeamBullet(engine::Vec2 start, engine::Vec2 direction);
    void SetTileNoti(const TilePtr& tile);
    /// Hides the highlights of the last preview and forgets its range.
    void ClearHighlights();
    void Render();
    void SetDotPosition(int index, engine::GameObject* go, engine::Vec3 position);
    void ClearLines(int start, int diff);
    void DestroyRays();
    void ShowScorePanel();
    void HideScorePanel();
    /// The aim line's look for the loaded booster, or for the ordinary bullet.
    void changeAimLineDisplay(std::optional<Booster> booster);
    /// Fires the loaded bullet (only with a valid traced path).
    void shoot();
    engine::Routine DelayTutorial(float delay);
    void MoveTutorialInput();
    /// True when the last trace gives a cell to fire into.
    bool HasValidAim() const { return !rays.empty(); }

    // ---- shot resolution ----
    void Fire();
    engine::Routine MoveBullet();
    void SetPosition();
    void OnImpact(BallObject* b, int bulletType);
    engine::Routine CheckSurround(engine::Ref<engine::GameObject> b);
    void CheckCloudFloating(engine::GameObject* goObj);
    engine::Routine PlayBallSnapSound();
    /// Drops one bubble; returns the bonus it scores, which its batch adds up and raises once.
    int DoFall(engine::GameObject* go, float fallRatio, float fallStep);
    void DisplayPraise(engine::Vec3 pos);
    /// The next praise word's index: a shuffled round of all of them, drawn without repeats.
    int NextPraiseIndex();
    void AddBeamProgress();
    void AddBombProgress();

    // ---- queue and boosters ----
    void GenerateBulletPool(int addedMoves);
    void UpdateBulletPool();
    engine::Routine CalTotalPoolBallChangeTxt(std::string plusOrMinus, engine::Color txtColor);
    void ToNextBullet(float delay);
    void ChangeNextBullet();
    engine::Routine ChangeBulletPhase(float delay);
    void resetBulletState();
    void OnReloadMoves();
    void SwapBullet();
    void StartSpinArrow();
    void StopSpinArrow();
    /// Plain colour indices (0–5) of the distinct sprites among `sprites`.
    static std::vector<int> CountDistinct(const std::vector<engine::SpritePtr>& sprites);
    /// A booster button: loads the booster when it has a charge, else offers to buy some.
    void OnChangeTo(Booster booster);
    void OnSpecialBulletCancel();
    /// Loads the booster in place of the bullet (no charge is checked).
    void Generate(Booster booster);

    /// Colour index of a queue entry (−1 when it is gone).
    static int ColorIndexOf(const engine::Ref<engine::GameObject>& entry);

  protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    std::vector<int> praiseDeck_;
    int lastPraise_ = -1;
    struct ShotContext;
    void SubscribeHub();
    bool TutorialRunning() const;
    void EndTutorialAim();
    void ClearAim();
    engine::GameObject* MakeQueueBubble(int index, int colour);
    /// The bar whose full charge the booster takes (bomb: drops, beam: combo); null for the others.
    engine::Slider* ChargeBar(Booster booster) const;
    void ConsumeBooster(Booster booster);
    /// Where bubbles leaving the grid go: the parent of the top border.
    engine::Transform* DropParent();
    void QuestReport(bool reset);
    /// A share held by each bubble counted into dropBallCount until the bar has taken it in (or
    /// the bubble went elsewhere). A copied shooter starts with no bubbles on their way.
    struct DropsOnTheWay {
        std::shared_ptr<const char> share = std::make_shared<const char>();
        DropsOnTheWay() = default;
        DropsOnTheWay(const DropsOnTheWay&) {}
        DropsOnTheWay& operator=(const DropsOnTheWay&) { return *this; }
        bool any() const { return share.use_count() > 1; }
    };
    using DropShare = std::shared_ptr<const char>;
    DropsOnTheWay dropsOnTheWay_;
    /// A new falling batch starts from the bar's value only when no earlier batch's bubbles are
    /// still on their way: the bar does not hold them yet, and re-reading it would lose them.
    void StartDropBatch();
    void FallInto(engine::GameObject* go, BallObject* ball, engine::Vec3 target, float jumpPower,
                  DropShare drop);
    void FlyToBombButton(engine::GameObject* go, BallObject* ball, DropShare drop);
    void AnimateQueueRecolor(int index, int colour);
    engine::Routine PopPhase(std::deque<engine::GameObject*> cluster, int colorIndex);
    engine::Routine RainbowPhase(std::vector<TilePtr> range);
    engine::Routine DropPhases(int shot);
    engine::Routine ResetAfter(float delay);
    engine::Routine DelaySwapBullet();
    void CheckCloudsAround(const std::vector<TilePtr>& neighbours);
    bool PreviewHolds(int x, int y) const;
    void ShowPreview(std::vector<TilePtr> range, int x, int y);

    engine::Subscriptions hub_;
    MainModel::GridPoint previewCell_{-1, -1};       ///< the cell the shown booster range was found for
    engine::Ref<engine::GameObject> previewBullet_;  ///< and the booster it was found for
    int resolvingShots_ = 0;          ///< shot resolutions running (the end of one may overlap the next shot)
    std::vector<AimHit> flightHits_;  ///< the traced path of the shot in flight
    TilePtr flightCell_;              ///< its landing cell
    engine::Ref<engine::GameObject> ghostCell_;  ///< a phased-out ghost on the landing cell
    bool pressedOverUi_ = false;
    bool wasHeld_ = false;
    engine::Ref<engine::GameObject> boosterObject_;
    engine::Ref<engine::GameObject> movesLabel_;
    engine::TweenRef spinSequence_;
    std::vector<engine::TweenRef> panelFades_;
    float panelAlpha_ = 1.f;  ///< where the score panel is fading to
    engine::TweenRef tutorialHandTween_;
    engine::RoutineHandle snapSoundRoutine_;
    engine::TweenRef praiseSequence_;
    engine::TweenRef comboSequence_;
};

}  // namespace hexpop
