#pragma once
// PanelNextObj: the menu's announcement of the next new bubble kind — its picture, the level
// that brings it ("Level ???" for one not yet announced) and a lock that opens when it is near.

#include <vector>

#include "platform/engine/component.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

/// A bubble kind and the level that introduces it (kNotAnnounced: not yet known).
struct TutorialItem {
    static constexpr int kNotAnnounced = 9999;
    int m_tutorialLevel = kNotAnnounced;
    engine::GameObject* m_item = nullptr;  ///< its picture
};

class PanelNextObj : public engine::Cloneable<PanelNextObj> {
  public:
    engine::GameObject* m_panel = nullptr;
    engine::Text* m_levelIndex = nullptr;
    engine::Image* m_lock = nullptr;
    std::vector<TutorialItem> m_newObjs;  ///< in level order

    /// Shows the first kind the player has not reached (T = the stored top level) and its level;
    /// the lock shrinks away when the kind arrives with the next level or the one after.
    void Refresh(int topLevel);
    /// The level of the kind shown (kNotAnnounced for the mystery kind).
    int shownLevel() const { return shownLevel_; }

    /// Builds the panel under `parent`, where the scene data puts it.
    static PanelNextObj* Build(engine::Transform* parent);

  private:
    int shownLevel_ = TutorialItem::kNotAnnounced;
};

}  // namespace hexpop
