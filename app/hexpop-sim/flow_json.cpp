/*
 * Builds the output lines of a flow run as JSON objects, by joining fixed keys with values that
 * are already in JSON form. Text goes through JsonString, so quotes in a scene name or message
 * can't break a line, and times go through Time. The functions keep no state and add no newline;
 * the caller streams that itself.
 */
#include "app/hexpop-sim/flow_json.h"

#include <utility>

#include "app/hexpop-sim/json_output.h"

namespace hexpop::simapp {

namespace {
// PopupName searches this table from the top, so its order has no meaning. A kind left out still
// gets a line, with its number in place of the name.
constexpr std::pair<PopupType, const char*> kPopupNames[] = {
    {PopupType::CoinAds, "CoinAds"},
    {PopupType::BoosterAds, "BoosterAds"},
    {PopupType::Quest, "Quest"},
    {PopupType::RescueCollection, "RescueCollection"},
    {PopupType::LuckySpin, "LuckySpin"},
    {PopupType::LuckySpinGift, "LuckySpinGift"},
    {PopupType::TreasureKeys, "TreasureKeys"},
    {PopupType::Gift, "Gift"},
    {PopupType::BonusGift3Stars, "BonusGift3Stars"},
    {PopupType::PlayGame, "PlayGame"},
    {PopupType::LevelStars, "LevelStars"},
    {PopupType::RateUs, "RateUs"},
    {PopupType::NewFeature, "NewFeature"},
    {PopupType::PauseSetting, "PauseSetting"},
    {PopupType::MovesAds, "MovesAds"},
    {PopupType::MovesCoin, "MovesCoin"},
    {PopupType::SpecialMovesAds, "SpecialMovesAds"},
    {PopupType::SpecialMovesCoin, "SpecialMovesCoin"},
    {PopupType::GiftProgress, "GiftProgress"},
    {PopupType::Piggy, "Piggy"},
    {PopupType::OutOfCoin, "OutOfCoin"},
    {PopupType::GiftDrop, "GiftDrop"},
    {PopupType::Mask, "Mask"},
    {PopupType::DailyReward, "DailyReward"},
    {PopupType::IdleChest, "IdleChest"},
    {PopupType::UnlockSkin, "UnlockSkin"},
    {PopupType::Gifts, "Gifts"},
    {PopupType::LeaderBoard, "LeaderBoard"},
};

// Begins with a comma, so it has to follow another member of the object; the closing brace is left
// to the caller.
std::string Time(double time) { return ",\"time\":" + JsonNumber(time); }
}  // namespace

std::string PopupName(PopupType type) {
    for (const auto& [kind, name] : kPopupNames)
        if (kind == type) return name;
    // The number comes back as text and PopupLine quotes it, so "popup" is a string in both cases.
    return std::to_string(static_cast<int>(type));
}

std::string SceneLine(const std::string& scene, double time) {
    return "{\"scene\":" + JsonString(scene) + Time(time) + "}";
}

std::string PopupLine(PopupType type, bool open, double time) {
    return "{\"popup\":" + JsonString(PopupName(type)) + ",\"open\":" + (open ? "true" : "false") +
           Time(time) + "}";
}

std::string BotLine(sim::LevelEnd end, int level, int score, int stars, int shots, double time) {
    // The last branch takes in LevelEnd::None as well as any value not tested above it.
    const char* result = end == sim::LevelEnd::Win          ? "win"
                         : end == sim::LevelEnd::Lose       ? "lose"
                         : end == sim::LevelEnd::LoadFailed ? "error"
                                                            : "unfinished";
    return "{\"bot\":" + JsonString(result) + ",\"level\":" + std::to_string(level) +
           ",\"score\":" + std::to_string(score) + ",\"stars\":" + std::to_string(stars) +
           ",\"shots\":" + std::to_string(shots) + Time(time) + "}";
}

std::string FlowEndLine(const std::string& scene, double time, const std::string& error) {
    // A non-empty error decides the form and drops the scene: FlowEndLine({}, 0, "x") gives
    // {"result":"error","message":"x","time":0}.
    if (!error.empty()) return "{\"result\":\"error\",\"message\":" + JsonString(error) + Time(time) + "}";
    return "{\"result\":\"ok\",\"scene\":" + JsonString(scene) + Time(time) + "}";
}

}  // namespace hexpop::simapp
