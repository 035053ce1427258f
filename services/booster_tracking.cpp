/*
 * Translates booster events into TrackingManager calls. A table supplies the click, use and buy
 * report of each kind, while small predicates decide from booster and map level whether a
 * behaviour report goes out too. No state is kept here: the running shot count belongs to the
 * caller and is passed to Use by reference.
 */
#include "services/booster_tracking.h"

#include <array>
#include <initializer_list>
#include <string>

#include "services/tracking_manager.h"

namespace hexpop::BoosterTracking {

namespace {

using Report = void (*)();
struct Reports {
    Report click, use, buy;
};
// Rows must stand in the order of Index(Booster), since Of looks them up by that number. A kind
// without a row would get null pointers, and calling one would crash.
constexpr std::array<Reports, kBoosterCount> kReports{{
    {&TrackingManager::ImpressionClickBomb, &TrackingManager::ImpressionUseBomb,
     &TrackingManager::ImpressionBuyBomb},
    {&TrackingManager::ImpressionClickRainbow, &TrackingManager::ImpressionUseRainbow,
     &TrackingManager::ImpressionBuyRainbow},
    {&TrackingManager::ImpressionClickLightning, &TrackingManager::ImpressionUseLightning,
     &TrackingManager::ImpressionBuyLightning},
    {&TrackingManager::ImpressionClickBeam, &TrackingManager::ImpressionUseBeam,
     &TrackingManager::ImpressionBuyBeam},
}};
const Reports& Of(Booster b) { return kReports[Index(b)]; }

/// Presses on the first levels are reported with the level.
constexpr int kTrackedClickLevels = 5;

bool OnLevels(int level, std::initializer_list<int> levels) {
    for (int l : levels)
        if (l == level) return true;
    return false;
}

/// The levels whose booster change is reported, besides the first ones for the bomb.
bool ChangeReported(Booster b, int level) {
    // Both levels lie above kTrackedClickLevels, so one press cannot report the same change twice
    // in Click.
    return (b == Booster::Rainbow && level == 20) || (b == Booster::Lightning && level == 30);
}

/// The levels of the booster tutorials and those after them that report a booster's shots.
bool UseReported(Booster b, int level) {
    switch (b) {
        case Booster::Bomb:
            return OnLevels(level, {3, 4, 5, 9, 19, 20, 29, 30});
        case Booster::Rainbow:
            return OnLevels(level, {19, 20, 29, 30});
        case Booster::Lightning:
            return OnLevels(level, {29, 30});
        case Booster::Beam:
            return OnLevels(level, {9, 19, 20, 29, 30});
    }
    return false;
}

/// The bar levels count the first shots of the bar boosters.
bool UsesCounted(Booster b, int level) {
    return (b == Booster::Bomb && (level == 3 || level == 9)) || (b == Booster::Beam && level == 9);
}

}  // namespace

// A bomb press on level 3 reports a bullet change with its name, a rainbow press there reports
// just the level, and a rainbow press on level 20 reports a change again. The per-kind click
// report follows in each case.
void Click(Booster booster, int level) {
    const std::string name(Name(booster));
    if (level <= kTrackedClickLevels) {
        if (booster == Booster::Bomb)
            TrackingManager::BehaviourChangeBullet(level, name);
        else
            TrackingManager::BehaviourClickOtherBullet(level);
    }
    if (ChangeReported(booster, level)) TrackingManager::BehaviourChangeBullet(level, name);
    Of(booster).click();
}

void Offer(Booster booster, int level) {
    if (booster == Booster::Bomb && level == 3) TrackingManager::BehaviourClickBuyBombLV3();
}

void Use(Booster booster, int level, int& uses) {
    const std::string name(Name(booster));
    Of(booster).use();
    if (UseReported(booster, level)) TrackingManager::BehaviourUseBullet(level, name);
    // The && order matters: `uses` grows only for a counted booster and level. Four bomb shots on
    // level 3 report counts 1, 2 and 3; the fourth raises `uses` to 4 without a count report.
    if (UsesCounted(booster, level) && ++uses <= 3)
        TrackingManager::BehaviourUseBulletCount(level, name, uses);
}

void Buy(Booster booster) { Of(booster).buy(); }

}  // namespace hexpop::BoosterTracking
