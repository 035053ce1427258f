#pragma once
// Display model of one booster button of the level HUD: lock, stock number, unlimited mark,
// buy offer and the boosted fill.

#include "hubs/booster.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hexpop {

class SpecialBullet {
  public:
    Booster booster = Booster::Bomb;
    engine::CanvasGroup* m_contentGroup = nullptr;
    engine::Image* m_lock = nullptr;
    engine::GameObject* m_moves = nullptr;
    engine::Text* m_textMoves = nullptr;
    engine::GameObject* m_boostedFill = nullptr;
    engine::GameObject* m_infiMoves = nullptr;
    engine::GameObject* m_addMoves = nullptr;
    int levelUnlock = 0;
    int moves = 0;
    bool showTutorial = false;
    bool hasInfiMoves = false;
    bool isProgressReady = false;

    SpecialBullet() = default;
    explicit SpecialBullet(int moves_) : moves(moves_) {}

    /// Locked below `levelUnlock`: content hidden, lock shown; returns whether it is locked.
    bool GetSpecialBulletStatus(int currentLevel);
    /// Shows the buy offer, the stock, or the unlimited mark for the button's state.
    void DisplaySpecialBullet(bool isReady, bool hasInfiMoves, bool isBoosted);
    /// Shows or hides the boosted fill.
    void BoostedReady(bool active);
    void SetMovesQuantity(int quantity) { moves = quantity; }
};

}  // namespace hexpop
