// Colour-blind symbols on bubbles: overlay children drawn just above the bubble sprite.

#include "art/ball_sprites.h"
#include "board/ball_object.h"
#include "board/color_blind.h"
#include "board/duo_object.h"
#include "model/stored_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/settings_store.h"

namespace hexpop {

namespace {
constexpr int kColours = 6;
/// A two-colour bubble splits along a tilted line, first colour upper left: each half's symbol
/// sits in its half, a little smaller.
constexpr engine::Vec3 kFirstHalf{-0.17f, 0.13f, 0}, kSecondHalf{0.17f, -0.13f, 0};
constexpr float kHalfScale = 0.8f;

void Show(BallObject& ball, const char* name, int colour, engine::Vec3 at, float scale) {
    engine::GameObject& go = ball.gameObject();
    engine::GameObject* symbol = go.FindChild(name);
    const bool wanted = colour >= 0 && colour < kColours;
    if (!wanted) {
        if (symbol) symbol->SetActive(false);
        return;
    }
    if (!symbol) {
        symbol = engine::GameObject::Create(name, &go.transform());
        symbol->set_layer(engine::kIgnoreRaycastLayer);
        symbol->AddComponent<engine::SpriteRenderer>();
    }
    symbol->transform().set_localPosition(at);
    symbol->transform().set_localScale({scale, scale, 1});
    auto* r = symbol->GetComponent<engine::SpriteRenderer>();
    r->sprite = art::Balls().colorBlindSymbol[static_cast<std::size_t>(colour)];
    // Just above the bubble, whatever order its kind draws at.
    const engine::SpriteRenderer* body = go.GetComponent<engine::SpriteRenderer>();
    r->sortingOrder = (body ? body->sortingOrder : 3) + 2;
    if (!symbol->activeSelf()) symbol->SetActive(true);
}

void Hide(BallObject& ball, const char* name) {
    if (engine::GameObject* symbol = ball.gameObject().FindChild(name)) symbol->SetActive(false);
}
}  // namespace

namespace ColorBlind {

namespace {
int held = -1;  ///< the flag read by the live SettingHeld, −1 without one
}

bool IsOn() { return held >= 0 ? held == 1 : StoredKeys::Peek(StoredKeys::colorblindSetting); }

SettingHeld::SettingHeld() : outer_(held) { held = StoredKeys::Peek(StoredKeys::colorblindSetting) ? 1 : 0; }
SettingHeld::~SettingHeld() { held = outer_; }

void Set(bool on) {
    StoredKeys::Write(StoredKeys::colorblindSetting, on);
    engine::PlayerPrefs::Save();
    if (!engine::Engine::HasCurrent()) return;
    for (engine::GameObject* root : engine::Engine::Current().SceneRoots())
        for (BallObject* ball : root->GetComponentsInChildren<BallObject>(true)) ApplySymbols(*ball);
}

void ApplySymbols(BallObject& ball) {
    if (!IsOn()) {
        // Nothing to hide on a bubble that never had a symbol: no child search.
        if (!ball.m_hasSymbols) return;
        Hide(ball, kSymbolName);
        Hide(ball, kSecondSymbolName);
        return;
    }
    ball.m_hasSymbols = true;
    // A two-colour bubble with one colour popped shows the colour left, like any bubble.
    const auto* duo = ball.isDuo() ? ball.gameObject().GetComponent<DuoObject>() : nullptr;
    if (duo && duo->numColor > 1) {
        Show(ball, kSymbolName, duo->colorIndex1, kFirstHalf, kHalfScale);
        Show(ball, kSecondSymbolName, duo->colorIndex2, kSecondHalf, kHalfScale);
        return;
    }
    Show(ball, kSymbolName, ball.colorIndex, {0, 0, 0}, 1);
    Hide(ball, kSecondSymbolName);
}

}  // namespace ColorBlind
}  // namespace hexpop
