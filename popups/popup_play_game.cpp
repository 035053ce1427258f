/*
 * Presents the current map level and starts it. Refresh, run by the callback handed to the popup
 * host, takes the level and its stars from MainModel and enables the play button. PlayGame queues
 * the level's gift, then either opens the booster offer or changes to the game scene. A title
 * given to SetTexts waits for the next Refresh, so SetTexts has to be called before it.
 */
#include "popups/popup_play_game.h"

#include <algorithm>
#include <array>
#include <string>

#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/booster_flags.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Vec2;

constexpr Vec2 kPanelSize{860, 760};
constexpr Vec2 kLevelAt{0, 150};
constexpr Vec2 kLevelSize{700, 150};
constexpr float kLevelFontSize = 110;
constexpr Vec2 kDescriptionAt{0, 70};
constexpr Vec2 kDescriptionSize{760, 50};
constexpr float kDescriptionFontSize = 44;
constexpr float kStarSpacing = 190;
constexpr Vec2 kStarSize{150, 150};
constexpr float kStarsY = -70;
// The raised star's top lies at -70 + 30 + 75 = 35, just under the description box, which starts
// at 70 - 25 = 45. A raise above 40 would make them overlap.
constexpr float kRaisedStar = 30;  ///< the middle star stands a little higher
constexpr Vec2 kPlayAt{0, -230};
constexpr Vec2 kPlaySize{440, 150};
constexpr float kPlayFontSize = 76;

constexpr std::array<int, 8> kNotShowBooster{2, 3, 4, 9, 19, 20, 29, 30};
}  // namespace

bool PopupPlayGame::NotShowBooster(int level) {
    return std::find(kNotShowBooster.begin(), kNotShowBooster.end(), level) != kNotShowBooster.end();
}

// The description changes at once, the title at the next Refresh. An empty level string brings
// back the default "Level N".
void PopupPlayGame::SetTexts(const std::string& level, const std::string& description) {
    levelLine_ = level;
    if (m_descriptionText) m_descriptionText->text = description;
}

void PopupPlayGame::Refresh() {
    const int level = MainModel::GetMapLevel();
    if (m_levelText) m_levelText->text = levelLine_.empty() ? "Level " + std::to_string(level) : levelLine_;
    // Clamped to the pictures there are: 2 lights the first two stars, and a stored 5 would light
    // three.
    const int stars = std::clamp(MainModel::GetLevelStar(level), 0, kStars);
    for (int i = 0; i < kStars; ++i)
        if (m_stars[i]) m_stars[i]->sprite = i < stars ? art::Ui().starLit : art::Ui().starEmpty;
    if (m_btnPlay) m_btnPlay->interactable = true;
}

void PopupPlayGame::PlayGame() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    // Disabled before anything else happens, so a second click cannot queue the gift again or
    // start the level twice. Refresh enables it again.
    if (m_btnPlay) m_btnPlay->interactable = false;
    const int level = MainModel::GetMapLevel();
    // Queued ahead of the branch, so the gift is handed out with or without the booster offer.
    QueueLevelGift(level);
    // The booster offer opens over this popup; a menu without it starts the level at once, so a
    // lost attempt never leaves the player in front of a play button that does nothing.
    const bool offer = MainModel::attempt.FailCounter > 0 && !NotShowBooster(level);
    // After a lost attempt, level 20 is on the list and starts directly, while level 21 gets the
    // offer if that popup is registered.
    if (offer && m_host && m_host->IsRegistered(PopupType::BoosterAds)) {
        MainController::OpenPopup(PopupType::BoosterAds, false);
        return;
    }
    MainController::ChangeGameScene(level);
}

void PopupPlayGame::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::PlayGame, true);
}

PopupPlayGame* PopupPlayGame::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-play-game", &host.transform(), kPanelSize, "READY?");
    auto* c = f.root->AddComponent<PopupPlayGame>();
    c->m_host = &host;
    c->m_btnClose = f.close;
    c->m_levelText = ui::MakeText("level", f.content, "Level 1", kLevelSize, kLevelAt, kLevelFontSize, true,
                                  kGold, kOutlineColor);
    c->m_descriptionText = ui::MakeText("description", f.content, "", kDescriptionSize, kDescriptionAt,
                                        kDescriptionFontSize, false, kInkColor);
    for (int i = 0; i < kStars; ++i) {
        // Gives x = -190, 0 and 190; the middle star stands at y = -40, the outer ones at -70.
        const float x = static_cast<float>(i - 1) * kStarSpacing;
        const float y = kStarsY + (i == 1 ? kRaisedStar : 0);
        c->m_stars[i] = ui::MakeImage("star" + std::to_string(i), f.content, kStarSize, {x, y},
                                      engine::Color::White(), art::Ui().starEmpty);
        c->m_stars[i]->raycastTarget = false;
    }
    c->m_btnPlay = ui::MakeButton("play", f.content, "PLAY", kPlaySize, kPlayAt, kGreenButton, kPlayFontSize);
    if (f.close) f.close->transform().SetAsLastSibling();

    engine::Ref<PopupPlayGame> self(c);
    ui::OnClick(c->m_btnPlay, [self] {
        if (self) self->PlayGame();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    // The argument is ignored, because Refresh reads the level itself; the result tells whether
    // the popup still exists.
    host.Register(PopupType::PlayGame, f.root, [self](const std::any&) {
        if (self) self->Refresh();
        return static_cast<bool>(self);
    });
    return c;
}

}  // namespace hexpop
