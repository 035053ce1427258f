#pragma once
// TutorialPopup: the level tutorial's picture popup, the in-level cousin of the menu's new-feature
// notice — the same framed card with a picture and a caption — introducing a new bubble kind
// ("Check It!") or a booster just unlocked ("New item!"). It shows the pictures of one level; its
// buttons (close and "GOT IT!") call `onClose`. The tutorial opens and closes it; no popup host
// keeps it, so it never waits behind another popup.

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class TutorialPopup : public engine::Cloneable<TutorialPopup> {
  public:
    /// One picture and the level that introduces it (nested: the menu has a panel item of that name).
    struct TutorialItem {
        int m_tutorialLevel = 0;
        engine::GameObject* m_item = nullptr;  ///< its picture and caption, hidden until that level
    };

    engine::GameObject* m_popup = nullptr;  ///< the popup object (inactive until shown)
    engine::Transform* m_content = nullptr;
    engine::Text* m_title = nullptr;
    engine::Button* m_btnClose = nullptr;
    engine::Button* m_btnOk = nullptr;
    std::vector<TutorialItem> tutorialItems;
    std::function<void()> onClose;

    /// How many pictures `level` has.
    int PicturesFor(int level) const;
    /// Shows exactly the pictures of `level` under `title` and opens the popup; false (nothing
    /// shown) when the level has no picture.
    bool Show(int level, const std::string& title);
    /// Closes the popup (the content scales out, then the popup hides).
    void Hide();
    bool IsShown() const;

    /// Builds the popup under `parent` (a full-screen node of the tutorial's canvas), with the
    /// pictures of the new bubble kinds (levels 7, 15, 69) and of the boosters unlocked by a level
    /// (19 rainbow, 29 lightning).
    static TutorialPopup* Build(engine::Transform* parent);

  protected:
    void Awake() override;

  private:
    bool shown_ = false;
};

}  // namespace hexpop
