#pragma once
// PopupPlayGame: the level-start popup of the menu. It names the stored map level and the stars
// already won there; its play button hands out the level's gifted boosters (two rainbows on 20,
// two lightnings on 30, once), offers a booster after a lost attempt and starts the level.

#include "platform/engine/component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace hexpop {

class PopupManager;

class PopupPlayGame : public engine::Cloneable<PopupPlayGame> {
  public:
    static constexpr int kStars = 3;

    engine::Button* m_btnPlay = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Text* m_levelText = nullptr;
    engine::Image* m_stars[kStars] = {};
    PopupManager* m_host = nullptr;

    /// Levels on which no booster offer is made after a lost attempt.
    static bool NotShowBooster(int level);

    /// Shows the stored map level and its best stars; the play button works again.
    void Refresh();
    /// The play button.
    void PlayGame();
    void CloseOnclick();

    /// Builds the popup under the host and registers it as PlayGame.
    static PopupPlayGame* Build(PopupManager& host);
};

}  // namespace hexpop
