#pragma once
// The four boosters, one row each: everything that differs between them is in kBoosters, and
// per-booster state (pools, locks, armed flags) is an array indexed by Booster. The model flags
// only some of them have (bar charge, unlimited, gifted) are mapped in model/booster_flags.h.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace hexpop {

/// In button order: 0 bomb, 1 rainbow, 2 lightning, 3 beam.
enum class Booster : int { Bomb = 0, Rainbow = 1, Lightning = 2, Beam = 3 };

inline constexpr std::size_t kBoosterCount = 4;

struct BoosterRow {
    Booster booster;
    std::string_view name;         ///< "BOMB", "RAINBOW", "LIGHTNING", "BEAM" (events, sprites, stores)
    int unlockLevel;               ///< the first map level its button works on
    int price;                     ///< coins for the buy popup's three charges
    std::string_view sound;        ///< played when the booster is loaded into the launcher
    std::string_view description;  ///< the buy popup's line
    int buttonIndex;               ///< place on the level's bottom panel, left to right
    int giftLevel;                 ///< the level that gives two charges once, for free (0: none)
};

inline constexpr std::array<BoosterRow, kBoosterCount> kBoosters{{
    {Booster::Bomb, "BOMB", 3, 300, "item_fire", "Blast everything in a radius of 2.", 0, 0},
    {Booster::Rainbow, "RAINBOW", 19, 500, "item_rainbow", "Can be matched with any bubble.", 1, 20},
    {Booster::Lightning, "LIGHTNING", 29, 600, "bubble_lightning", "Zap everything in a row.", 2, 30},
    {Booster::Beam, "BEAM", 9, 400, "item_firecracker", "Blast everything in its path.", 3, 0},
}};

// Row(b) reads row Index(b).
static_assert([] {
    for (std::size_t i = 0; i < kBoosterCount; ++i)
        if (static_cast<std::size_t>(kBoosters[i].booster) != i) return false;
    return true;
}());

constexpr std::size_t Index(Booster b) { return static_cast<std::size_t>(b); }
constexpr const BoosterRow& Row(Booster b) { return kBoosters[Index(b)]; }
constexpr std::string_view Name(Booster b) { return Row(b).name; }

/// The booster of a name in any letter case ("bomb", "Bomb", "BOMB"); nothing for another name.
constexpr std::optional<Booster> BoosterFromName(std::string_view name) {
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (const BoosterRow& row : kBoosters) {
        if (row.name.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) same = upper(name[i]) == row.name[i];
        if (same) return row.booster;
    }
    return std::nullopt;
}

/// Per-booster values, indexed by Booster.
template <typename T>
struct PerBooster {
    std::array<T, kBoosterCount> values{};
    constexpr T& operator[](Booster b) { return values[Index(b)]; }
    constexpr const T& operator[](Booster b) const { return values[Index(b)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
    bool operator==(const PerBooster&) const = default;
};

}  // namespace hexpop
