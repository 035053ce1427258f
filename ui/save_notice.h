#pragma once
// SaveNotice: the strip along the top of the menu and the level that tells the player their progress
// is not reaching the disk ("Progress cannot be saved: " and the cause) for as long as that lasts,
// and, once, that a damaged settings file was kept aside. While saving fails it also retries the
// store every few seconds, so progress held in memory lands as soon as the cause goes away.

#include <filesystem>
#include <string>

#include "hubs/hub_state.h"
#include "platform/engine/component.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace hexpop {

/// "Progress cannot be saved: " + `problem`.
std::string SaveProblemText(const std::string& problem);
/// What the player reads after a damaged settings file was moved to `kept`.
std::string MovedAsideText(const std::filesystem::path& kept);

class SaveNotice : public engine::Cloneable<SaveNotice> {
  public:
    static constexpr float kRetrySeconds = 10;       ///< between retries while saving fails
    static constexpr float kMovedAsideSeconds = 12;  ///< how long the moved-aside notice stays up

    engine::GameObject* m_strip = nullptr;  ///< the child "strip", shown while there is something to say
    engine::Text* m_text = nullptr;

    /// Built on its own canvas over the scene's notices.
    static SaveNotice* Build();

  protected:
    void Update() override;

  private:
    /// Across scenes: the moved-aside notice is taken from the store once and stays its time.
    struct Told {
        std::string movedAside;
        float movedAsideLeft = 0;
    };
    static inline HubState<Told> s_told;
    float retryIn_ = kRetrySeconds;
};

}  // namespace hexpop
