#pragma once
// PopupPlayGame: the level-start popup of the menu. It names the stored map level and the stars
// already won there; its play button hands out the level's gifted boosters (two rainbows on 20,
// two lightnings on 30, once), offers a booster after a lost attempt and starts the level.

#include <string>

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
    engine::Text* m_descriptionText = nullptr;  ///< what the level asks ("Pop all bubbles …")
    engine::Image* m_stars[kStars] = {};
    PopupManager* m_host = nullptr;

    /// Levels on which no booster offer is made after a lost attempt.
    static bool NotShowBooster(int level);

    /// The level's name and goal as the menu words them (a challenge step is named by its step).
    void SetTexts(const std::string& level, const std::string& description);
    /// Shows the texts set (else the stored map level) and its best stars; play works again.
    void Refresh();
    /// The play button.
    void PlayGame();
    void CloseOnclick();

    /// Builds the popup under the host and registers it as PlayGame.
    static PopupPlayGame* Build(PopupManager& host);

  private:
    std::string levelLine_;
};

}  // namespace hexpop
