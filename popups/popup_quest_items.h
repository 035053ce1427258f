#pragma once
// PopupQuestItems: one step of the daily quest in its popup — the step's mark (claimed, current
// or locked), its progress bar with "count/goal", and its two rewards.

#include <array>

#include "model/daily_quest.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

class PopupQuestItems : public engine::Cloneable<PopupQuestItems> {
  public:
    enum class Mark { Claimed, Current, Locked };

    int m_questType = 0;  ///< the step this view shows (0–2)
    engine::Slider* individualProgress = nullptr;
    engine::Text* m_progressText = nullptr;
    engine::GameObject* m_claimed = nullptr;
    engine::GameObject* m_currentQuest = nullptr;
    engine::GameObject* m_locked = nullptr;
    /// Per reward: its view ("icon" image, "text" amount).
    std::array<engine::GameObject*, 2> m_rewards{};

    /// Lays the step out: its mark, its bar at `value` of `goal`, and the rewards' amounts.
    void Layout(Mark mark, int value, int goal, const DailyQuest::StepRewards& rewards);
    Mark mark() const { return mark_; }
    /// The claimed mark pops in over the current one.
    void PopClaimed();
    /// The lock's icon shrinks away and the step becomes the current one.
    void Unlock();

    /// Builds step `step`'s view (`size` at `at`) under `parent`.
    static PopupQuestItems* Build(engine::Transform* parent, int step, engine::Vec2 size, engine::Vec2 at);

  private:
    Mark mark_ = Mark::Locked;
};

}  // namespace hexpop
