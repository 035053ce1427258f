// Colour-blind symbols: drawn only while "colorblind-setting" is 1, one per colour with the
// colour's own symbol, one on each half of a two-colour bubble, none on kinds without a colour;
// switching stores the flag and updates the bubbles already on the board.

#include <gtest/gtest.h>

#include "art/ball_sprites.h"
#include "board/color_blind.h"
#include "board/duo_object.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/settings_store.h"
#include "tests/board/board_fixture.h"

namespace {

using hexpop::ColorBlind::kSecondSymbolName;
using hexpop::ColorBlind::kSymbolName;

// The symbol sprite shown on the bubble at (x, 0) under `name`, or null when none shows.
engine::SpritePtr SymbolAt(int x, const char* name = kSymbolName) {
    engine::GameObject* symbol =
        hexpop::HexGridLayout::CurrentGrid().at(0).at(x)->GetBallObj()->gameObject().FindChild(name);
    if (!symbol || !symbol->activeSelf()) return nullptr;
    return symbol->GetComponent<engine::SpriteRenderer>()->sprite;
}

class ColorBlindTest : public board_testing::BoardTest {};

TEST_F(ColorBlindTest, NoSymbolsWhileTheFlagIsOff) {
    LoadBoard("symbols");
    for (int x = 0; x < 9; ++x) EXPECT_EQ(SymbolAt(x), nullptr) << x;
    EXPECT_FALSE(hexpop::ColorBlind::IsOn());
}

TEST_F(ColorBlindTest, WithTheFlagEachColourShowsItsSymbolAndKindsWithoutColourShowNone) {
    engine::PlayerPrefs::SetInt("colorblind-setting", 1);
    LoadBoard("symbols");
    const auto& symbols = art::Balls().colorBlindSymbol;
    for (int c = 0; c < 6; ++c) EXPECT_EQ(SymbolAt(c), symbols[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(SymbolAt(6), nullptr);  // metal
    EXPECT_EQ(SymbolAt(8), nullptr);  // ice
    // The two-colour bubble marks both halves with their colours' symbols.
    const auto* duo = Ball(7, 0)->gameObject().GetComponent<hexpop::DuoObject>();
    ASSERT_NE(duo, nullptr);
    EXPECT_EQ(SymbolAt(7), symbols[static_cast<std::size_t>(duo->colorIndex1)]);
    EXPECT_EQ(SymbolAt(7, kSecondSymbolName), symbols[static_cast<std::size_t>(duo->colorIndex2)]);
    // Symbols draw above the bubble they mark.
    engine::GameObject* symbol = Obj(0, 0)->FindChild(kSymbolName);
    EXPECT_GT(symbol->GetComponent<engine::SpriteRenderer>()->sortingOrder,
              Obj(0, 0)->GetComponent<engine::SpriteRenderer>()->sortingOrder);
}

TEST_F(ColorBlindTest, SwitchingStoresTheFlagAndUpdatesTheBoard) {
    LoadBoard("symbols");
    hexpop::ColorBlind::Set(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("colorblind-setting", 0), 1);
    EXPECT_NE(SymbolAt(2), nullptr);
    EXPECT_NE(SymbolAt(7, kSecondSymbolName), nullptr);
    hexpop::ColorBlind::Set(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("colorblind-setting", 1), 0);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(SymbolAt(x), nullptr) << x;
    EXPECT_EQ(SymbolAt(7, kSecondSymbolName), nullptr);
}

}  // namespace
