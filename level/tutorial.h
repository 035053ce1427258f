#pragma once
// Tutorial: the level scene's hints on the early levels (tutorial_hints.h says which). It listens
// to the hub's three tutorial events and shows
//   - the gameplay hint: a line and the hand the launcher's aim follows (levels 1 and 4, the
//     player aims through it), or the swap button under a light mask (level 2);
//   - the item hint: a dark mask with a hole over a booster button and a line;
//   - the picture popup (popups/tutorial_popup.h) of a new bubble kind or booster.
// Every hint goes with a tap (on levels 1 and 4 the first touch of the aim) or the back key, is
// stored as seen and not shown again; a hint whose target is not on screen is skipped with a log
// line. It never holds play after it is gone.
//
//   tutorial.cpp          the events, showing, dismissing, releasing play
//   tutorial_view.cpp     the hint views: the mask with its hole, the line, the pointer; the builder

#include <string>
#include <string_view>

#include "hubs/booster.h"
#include "level/tutorial_hints.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class Shooter;
class TutorialPopup;

/// A darkening mask over the whole screen with a round hole (the cutout) over what a hint shows.
struct MaskCutout {
    engine::GameObject* root = nullptr;
    engine::Image* top = nullptr;
    engine::Image* bottom = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;
    engine::Image* edge = nullptr;  ///< rounds the square gap into a circle
    engine::Image* ring = nullptr;  ///< a bright ring around the hole

    /// A hole of `diameter` at `centre` (canvas units), or none (the mask covers everything).
    void Place(engine::Vec2 centre, float diameter);
    void Cover();
    void SetAlpha(float alpha);
};

/// One hint on screen: the mask, the line in a panel, a pointer at the hole and the tap target.
struct HintView {
    engine::GameObject* m_popup = nullptr;
    engine::Button* m_button = nullptr;  ///< full screen: a tap anywhere dismisses
    engine::Image* m_blocker = nullptr;  ///< the button's face; takes taps only while the hint blocks
    engine::Text* m_text = nullptr;
    engine::RectTransform* m_panel = nullptr;
    engine::RectTransform* m_pointer = nullptr;  ///< a glove pointing down at the hole
    MaskCutout m_maskCutout;
};

class Tutorial : public engine::Cloneable<Tutorial> {
  public:
    // ---- scene data (BuildTutorial fills it) ----
    TutorialPopup* tutorialPopup = nullptr;
    HintView tutorialMask;                        ///< the item hint
    HintView tutorialGameplay;                    ///< the gameplay hint
    PerBooster<engine::Transform*> boosterPos{};  ///< the booster buttons (bombPos … beamPos)
    engine::Transform* swapPos = nullptr;         ///< the launcher's swap button
    engine::GameObject* swapMask = nullptr;       ///< the swap highlight
    engine::GameObject* tutorialInput = nullptr;  ///< the hand (world); the launcher hides its parent
    engine::Ref<Shooter> shooter;

    // ---- state ----
    int currentLevel = 0;
    std::string itemName;

    // ---- hub handlers ----
    void TutorialLevel(const std::string& title);
    void TutorialLevelItem();
    void TutorialLevelGameplay();

    // ---- buttons ----
    void TutorialGameplayOnClick();
    void TutorialNewItemOnClick();
    /// The picture popup's buttons, and the end of every hint that hands play back.
    void Resume();

    /// The hint on screen (or about to show), or null.
    const TutorialHint* shown() const { return shown_; }
    /// The shown hint waits for a tap before play goes on (false on levels 1 and 4: the player
    /// aims through the hint).
    bool WaitsForTap() const;
    /// What a player taps to dismiss the shown hint (null while none is up or it is still opening).
    engine::Button* DismissButton() const;
    /// The back key: dismisses the shown hint as its tap would. False when no hint is up.
    bool Dismiss();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    enum class View { Picture, Mask, Gameplay };

    engine::Routine ShowTutorial(std::string title);
    engine::Routine ShowTutorialMask(engine::Vec2 position);
    engine::Routine ShowTutorialGameplay(engine::Vec2 position, float alpha, bool disableCutout);
    /// After `duration` play goes on: the aim (and, when the hint held it, the launcher).
    engine::Routine WaitToShoot(float duration, bool releaseLaunch);
    /// Puts up `view` with `text` and a hole of `diameter` at `centre` (0: no hole) in a mask of
    /// `alpha`; `blocks`: it takes every tap until dismissed.
    void OpenView(HintView& view, std::string_view text, engine::Vec2 centre, float diameter, float alpha,
                  bool blocks);
    /// Where `target` sits on the canvas, when it is on screen.
    static bool OnScreen(const engine::Transform* target, engine::Vec2& centre, float& diameter);
    /// The hint cannot show: a log line, and play goes on as if it had been dismissed.
    void Skip(const TutorialHint& hint, const std::string& why);
    /// Lets play go on after a hint (or a skipped one) that held it.
    void ReleasePlay();
    /// The hint came before the first shot: the level start holds the launcher until it goes.
    bool AtLevelStart() const;
    void Begin(const TutorialHint& hint);
    void Finish(const char* how);
    void ShowHand(bool show);
    void HideViews();

    engine::Subscriptions hub_;
    const TutorialHint* shown_ = nullptr;
    View view_ = View::Gameplay;
    bool opened_ = false;       ///< the shown hint's view is up (it opens 0.1 s after its event)
    bool holdsLaunch_ = false;  ///< the shown hint holds the launcher (it came at the level start)
    engine::TweenRef handSweep_;
    engine::TweenRef pointerBob_;
    engine::TweenRef swapPulse_;
};

/// Builds the tutorial's canvas, views, hand and picture popup, and the Tutorial on it. The
/// booster buttons and the swap button are the HUD's and the launcher's.
Tutorial* BuildTutorial(const PerBooster<engine::Transform*>& boosterButtons, engine::Transform* swapButton,
                        Shooter* shooter);

}  // namespace hexpop
