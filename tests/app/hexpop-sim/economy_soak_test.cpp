// The economy over a month: a player opens the game once a day for 30 days (a new process each
// day on the same data folder, ten of them killed at a random moment), claims the calendar, spins
// the free tickets, claims the quest, breaks a full piggy for a video, opens the treasure room's
// chests, on some days watches the menu's free-coin videos and plays the daily challenge to its
// chest, and plays a level with the bot (opening a present that drops into it and claiming the
// gift of a filled gift bar). Every change of
// coins, boosters and spins is booked in a ledger under the step that made it; each restart must
// find exactly what the last process held, so the holdings at the end are the rewards granted
// minus what was spent, with nothing paid twice and nothing lost to a kill.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <iostream>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/hexpop-sim/flow_runner.h"
#include "backends/house_ads/house_ad_layer.h"
#include "hubs/booster.h"
#include "hubs/level_session.h"
#include "hubs/main_controller.h"
#include "level/game_scene.h"
#include "level/game_scene_menu.h"
#include "level/level_scene.h"
#include "menu/challenge_screen.h"
#include "menu/level_btn.h"
#include "menu/main_scene.h"
#include "model/challenge_day.h"
#include "model/clock.h"
#include "model/coin_videos.h"
#include "model/daily_quest.h"
#include "model/daily_reward.h"
#include "model/gift_drop.h"
#include "model/main_model.h"
#include "model/piggy_bank.h"
#include "model/remote_config.h"
#include "model/stored_keys.h"
#include "platform/engine/game_object.h"
#include "platform/engine/overlay.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rect_transform.h"
#include "popups/ingame_popup_manager.h"
#include "popups/popup_gift_drop.h"
#include "tests/support/support.h"

namespace {

using namespace hexpop;
using namespace hexpop::simapp;
using testing_support::TempDir;

constexpr int kDays = 30;
constexpr int kKilledDays = 10;
constexpr float kMenuMask = 7.5f;
constexpr float kVideoSeconds = 15;
constexpr float kChunk = 0.25f;  // the ledger is brought up to date this often
constexpr engine::Vec2 kPlayButton{0, -850};
constexpr engine::Vec2 kStartPopupPlay{0, -230};
constexpr engine::Vec2 kNextButton{0, -300};  // the win panel's
constexpr engine::Vec2 kHomeButton{240, -430};
constexpr engine::Vec2 kQuestButton{430, 640};
constexpr engine::Vec2 kWheelButton{-430, 430};
constexpr engine::Vec2 kPiggyButton{-430, 220};
constexpr double kFirstDay = 1798761600 + 10 * 3600;  // 2027-01-01 10:00 UTC

constexpr float kShotSeconds = 2.5f;  // a shot flies and its bubbles settle
/// Pool levels on which the bot takes three stars: a challenge day opens with one of them.
const std::array<int, 10> kBotThreeStars{9001, 9005, 9007, 9008, 9009, 9013, 9015, 9018, 9019, 9020};

enum Source { Calendar, Wheel, Quest, Piggy, Levels, Menu, CoinVideo, Challenge, GiftDropped, kSources };
constexpr std::array<const char*, kSources> kSourceNames{
    "calendar", "wheel", "quest", "piggy", "levels", "menu", "coin videos", "challenge", "gift drop"};
enum Resource { Coins, Boosters, Spins, kResources };

struct Holdings {
    int coins = 0;
    std::array<int, kBoosterCount> boosters{};
    int spins = 0;
    bool operator==(const Holdings&) const = default;
};

Holdings Now() {
    Holdings h;
    h.coins = MainModel::player.totalCoin;
    for (std::size_t b = 0; b < kBoosterCount; ++b) h.boosters[b] = MainModel::player.boosterPool.values[b];
    h.spins = MainModel::player.spinQuantity;
    return h;
}

std::string Show(const Holdings& h) {
    std::ostringstream s;
    s << h.coins << " coins, boosters";
    for (int b : h.boosters) s << ' ' << b;
    s << ", " << h.spins << " spins";
    return s.str();
}

/// What every step granted and spent, and what the player held after the last change booked.
/// Kept in the data folder, rewritten after every change, so a killed day leaves its account.
struct Ledger {
    Holdings start, held;
    std::array<std::array<long long, kResources>, kSources> granted{}, spent{};
    int calendarClaims = 0;  ///< days the calendar paid on (a killed day's claim counts once it paid)
    int piggyBreaks = 0;
    int coinVideos = 0;  ///< videos that paid
    int challengeChests = 0;
    int giftDrops = 0;  ///< presents opened
    std::vector<std::string> faults;

    void Book(Source source, const Holdings& now) {
        auto book = [&](Resource r, int before, int after) {
            if (after > before) granted[source][r] += after - before;
            if (after < before) spent[source][r] += before - after;
        };
        book(Coins, held.coins, now.coins);
        for (std::size_t b = 0; b < kBoosterCount; ++b) book(Boosters, held.boosters[b], now.boosters[b]);
        book(Spins, held.spins, now.spins);
        held = now;
    }
    long long Total(const std::array<std::array<long long, kResources>, kSources>& t, Resource r) const {
        long long sum = 0;
        for (const auto& s : t) sum += s[r];
        return sum;
    }

    void Write(const std::filesystem::path& file) const {
        std::ofstream o(file, std::ios::trunc);
        for (const Holdings* h : {&start, &held}) {
            o << h->coins << ' ' << h->spins;
            for (int b : h->boosters) o << ' ' << b;
            o << ' ';
        }
        for (int s = 0; s < kSources; ++s)
            for (int r = 0; r < kResources; ++r) o << ' ' << granted[s][r] << ' ' << spent[s][r];
        o << ' ' << calendarClaims << ' ' << piggyBreaks << ' ' << coinVideos << ' ' << challengeChests << ' '
          << giftDrops << '\n';
        for (const std::string& f : faults) o << f << '\n';
    }
    static Ledger Read(const std::filesystem::path& file) {
        Ledger l;
        std::ifstream i(file);
        for (Holdings* h : {&l.start, &l.held}) {
            i >> h->coins >> h->spins;
            for (int& b : h->boosters) i >> b;
        }
        for (int s = 0; s < kSources; ++s)
            for (int r = 0; r < kResources; ++r) i >> l.granted[s][r] >> l.spent[s][r];
        i >> l.calendarClaims >> l.piggyBreaks >> l.coinVideos >> l.challengeChests >> l.giftDrops;
        i.ignore(1);
        for (std::string line; std::getline(i, line);)
            if (!line.empty()) l.faults.push_back(line);
        return l;
    }
};

MainScene* MenuScene() {
    engine::GameObject* go = engine::GameObject::Find("menu-canvas");
    return go ? go->GetComponent<MainScene>() : nullptr;
}

ChallengeMode* ChallengeScreen() {
    MainScene* menu = MenuScene();
    return menu && menu->m_challengeContent ? menu->m_challengeContent->GetComponent<ChallengeMode>()
                                            : nullptr;
}

engine::Vec2 Centre(const engine::Component& c) {
    return c.gameObject().GetComponent<engine::RectTransform>()->canvasRect().center();
}

const houseads::HouseAdLayer* AdOnScreen() {
    return dynamic_cast<const houseads::HouseAdLayer*>(engine::Overlays::Top());
}

engine::GameObject* PopupChild(const std::string& path) {
    engine::GameObject* canvas = engine::GameObject::Find("popup-canvas");
    engine::Transform* child = canvas ? canvas->transform().Find("popups/" + path) : nullptr;
    return child ? &child->gameObject() : nullptr;
}

bool Shown(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<engine::Button>();
    return !button || button->IsInteractable();
}

/// One day's process: the player's moves, the ledger booked after each of them, and (on a
/// killed day) a SIGKILL once `killAfter` chunks of play have gone by.
class Day {
  public:
    Day(const TempDir& data, int day, int killAfter, Ledger ledger)
        : data_(data), day_(day), killAfter_(killAfter), ledger_(std::move(ledger)) {}

    /// Ten in the morning of day `day`.
    static double Morning(int day) { return kFirstDay + day * 86400.0; }

    [[noreturn]] void Run() {
        std::vector<std::pair<std::string, int>> sets;
        // Past every feature's unlock level, the piggy nearly full so it breaks early and again later.
        if (day_ == 0)
            sets = {{"top-level", 20}, {"map-level", 21}, {"new-feature", 0}, {"user-piggy-balance", 1300}};
        std::ostringstream out;
        {
            FlowSetup setup{data_.path(), sets, static_cast<std::uint64_t>(day_ + 1), {}, true};
            setup.clock = std::make_shared<ManualClock>(Morning(day_));
            FlowSession flow(setup, out);
            flow_ = &flow;
            engine::Subscription opened = MainController::openPopupEvent.Subscribe(
                [this](PopupType t, const std::any&) { open_.push_back(t); });
            engine::Subscription closed =
                MainController::closePopupEvent.Subscribe([this](PopupType t) { std::erase(open_, t); });
            if (day_ == 0) {
                ledger_.start = ledger_.held = Now();  // the starting purse
            } else if (Holdings ticket = ledger_.held;
                       ticket.spins == 0 && (++ticket.spins, Now() == ticket)) {
                ledger_.Book(Wheel, Now());  // the free ticket that a new day brings
            } else if (Now() != ledger_.held) {
                ledger_.faults.push_back("day " + std::to_string(day_) + ": the restart holds " +
                                         Show(Now()) + " where the last run held " + Show(ledger_.held));
                ledger_.held = Now();
            }
            Save();
            Wait(Menu, kMenuMask);
            ClearPopups();
            // A ticket that came after the start-up (the countdown ends a moment later) is spun too.
            if (MainModel::player.spinQuantity > 0 && MainModel::CanShowLuckySpin()) {
                Tap(Wheel, kWheelButton);
                Wait(Wheel, 1);
                ClearPopups();
            }
            if (MainModel::CanStartQuest()) {
                Tap(Quest, kQuestButton);
                Wait(Quest, 1);
                ClearPopups();
            }
            if (PiggyBank::IsFull()) BreakPiggy();
            // The free-coin videos every fourth day, past the five counted on every eighth.
            if (day_ % 4 == 3) TakeCoinVideos(day_ % 8 == 7 ? CoinVideos::kCountedVideos + 2 : 3);
            if (PlayTheChallenge()) PlayLevels();
            flow_ = nullptr;
        }
        Exit();
    }

  private:
    [[noreturn]] void Exit() {
        ledger_.Book(Levels, Now());  // what the last save wrote
        Save();
        _exit(0);
    }
    void Save() const { ledger_.Write(data_.path() / "ledger.txt"); }
    void Book(Source s) {
        const Holdings before = ledger_.held;
        ledger_.Book(s, Now());
        // A claim pays over a frame or two (the doubled one after its video): one claim a day.
        if (s == Calendar && ledger_.held != before && !calendarPaid_) {
            calendarPaid_ = true;
            ++ledger_.calendarClaims;
        }
        Save();
        if (killAfter_ > 0 && --killAfter_ == 0) std::raise(SIGKILL);
    }
    void Wait(Source s, float seconds) {
        for (float left = seconds; left > 0; left -= kChunk) {
            flow_->Wait(std::min(left, kChunk));
            Book(s);
        }
    }
    void Tap(Source s, engine::Vec2 at) {
        flow_->Tap(at);
        Book(s);
    }
    void TapChild(Source s, const std::string& path) {
        engine::GameObject* go = PopupChild(path);
        if (go) Tap(s, go->GetComponent<engine::RectTransform>()->canvasRect().center());
    }
    /// A video that the last tap put on screen, watched to its end and closed.
    void WatchVideo(Source s) {
        if (!AdOnScreen()) return;
        Wait(s, kVideoSeconds + 0.2f);
        Tap(s, houseads::kCloseAt);
        Wait(s, 0.5f);
    }

    /// Takes everything the menu offers, in the order the popups come up, until none is open.
    void ClearPopups() {
        for (int round = 0; round < 24; ++round) {
            if (AdOnScreen()) {
                WatchVideo(Menu);
                continue;
            }
            if (open_.empty()) return;
            // The treasure room, whatever was asked for after it: it closes only by its claim.
            if (Shown(PopupChild("popup-treasure"))) {
                OpenTheChests();
                continue;
            }
            // The calendar comes first; what it holds back opens behind it.
            const bool calendar =
                std::find(open_.begin(), open_.end(), PopupType::DailyReward) != open_.end();
            switch (calendar ? PopupType::DailyReward : open_.back()) {
                case PopupType::DailyReward:
                    // Every third day the doubled claim, for a video.
                    if (day_ % 3 == 2 && Shown(PopupChild("popup-daily-reward/content/claim-x2"))) {
                        TapChild(Calendar, "popup-daily-reward/content/claim-x2");
                        WatchVideo(Calendar);
                    } else {
                        TapChild(Calendar, "popup-daily-reward/content/claim");
                    }
                    Wait(Calendar, 0.6f);
                    if (!open_.empty() && open_.back() == PopupType::DailyReward) Key(Calendar);
                    break;
                case PopupType::LuckySpin:
                    if (MainModel::player.spinQuantity > 0 &&
                        Shown(PopupChild("popup-lucky-spin/content/spin"))) {
                        TapChild(Wheel, "popup-lucky-spin/content/spin");
                        Wait(Wheel, 6);
                    } else {
                        Key(Wheel);
                    }
                    break;
                case PopupType::Quest:
                    TapChild(Quest, "popup-quest/content/claim");
                    Wait(Quest, 3);
                    if (!open_.empty() && open_.back() == PopupType::Quest) Key(Quest);
                    break;
                case PopupType::BonusGift3Stars:
                    // The free chest; the close button comes with it, after the chests' pause.
                    TapChild(Menu, "popup-bonus-gift/content/chest-0");
                    Wait(Menu, 5.2f);
                    Key(Menu);
                    break;
                case PopupType::Gift:
                case PopupType::LuckySpinGift:
                    Key(Menu);
                    break;
                default:
                    Key(Menu);
                    break;
            }
        }
    }
    /// The treasure room: a chest for every key held, then no thanks and the plain claim.
    void OpenTheChests() {
        for (int chest = 0; chest < 9 && MainModel::player.keyQuantity > 0; ++chest) {
            const std::string path = "popup-treasure/content/chest-" + std::to_string(chest);
            if (!Shown(PopupChild(path))) continue;
            TapChild(Menu, path);
            Wait(Menu, 1.5f);
        }
        Wait(Menu, 3);
        if (Shown(PopupChild("popup-treasure/content/no-thanks"))) {
            TapChild(Menu, "popup-treasure/content/no-thanks");
            Wait(Menu, 0.6f);
        }
        TapChild(Menu, "popup-treasure/content/claim");
        Wait(Menu, 1);
    }
    void Key(Source s) {
        flow_->Key(engine::KeyCode::Escape);
        Wait(s, 0.6f);
    }

    /// The menu's free coins: `videos` watched to their end, each one's rewards taken.
    void TakeCoinVideos(int videos) {
        MainScene* menu = MenuScene();
        if (!menu || !Shown(&menu->m_btnCoinAds->gameObject())) return;
        Tap(CoinVideo, Centre(*menu->m_btnCoinAds));
        Wait(CoinVideo, 1);
        for (int v = 0; v < videos && Shown(PopupChild("popup-coin-ads/content/watch")); ++v) {
            const Holdings before = Now();
            TapChild(CoinVideo, "popup-coin-ads/content/watch");
            WatchVideo(CoinVideo);
            Wait(CoinVideo, 1.5f);  // the bar grows, the rewards come up
            for (int i = 0; i < 4 && !open_.empty() && open_.back() != PopupType::CoinAds; ++i)
                Key(CoinVideo);
            if (Now().coins > before.coins) ++ledger_.coinVideos;
            Wait(CoinVideo, 0.5f);
        }
        Save();
        if (!open_.empty() && open_.back() == PopupType::CoinAds) Key(CoinVideo);
        ClearPopups();
    }

    /// Every fifth day the challenge: its later steps were won with three stars earlier today, the
    /// first is played with the bot and the chest opened at 30 stars. False when the day ends on the
    /// challenge instead (the bot lost the step or took fewer than three stars: no chest).
    bool PlayTheChallenge() {
        if (day_ % 5 != 1 || !MainModel::CanShowChallenge() || MainModel::player.challengeAttemp != 1)
            return true;
        const std::vector<int> set = ChallengeDay::DrawSet(ChallengeDay::Today());
        if (std::find(kBotThreeStars.begin(), kBotThreeStars.end(), set[0]) == kBotThreeStars.end())
            return true;
        for (std::size_t step = 1; step < set.size(); ++step)
            StoredKeys::Write(StoredKeys::levelStars, set[step], 3);
        MainScene* menu = MenuScene();
        if (!menu || !Shown(&menu->m_btnChallenge->gameObject())) return true;
        Tap(Challenge, Centre(*menu->m_btnChallenge));
        Wait(Challenge, 0.5f + 0.6f * 27 + 1.5f);  // the seeded stars fly into the cloud and the chest
        Tap(Challenge, Centre(*ChallengeScreen()->levelBtn[0]));
        Wait(Challenge, 0.6f);
        Tap(Challenge, kStartPopupPlay);
        Wait(Challenge, 6);
        for (int attempt = 0; attempt < 4 && flow_->activeScene() == "Level"; ++attempt) {
            const bool won = flow_->Bot() == sim::LevelEnd::Win;
            Book(Challenge);
            Wait(Challenge, 3);
            ClearPopups();
            if (!won) return false;
            GameSceneMenu* result = CurrentLevelScene().menu.get();
            if (MainModel::GetLevelStar(set[0]) == 3 || !result) break;
            Tap(Challenge, Centre(*result->m_resultReplayBtn));  // again, for the third star
            Wait(Challenge, 6);
        }
        if (MainModel::GetLevelStar(set[0]) < 3) return false;
        Tap(Challenge, kNextButton);
        Wait(Challenge, 3 + kMenuMask);
        ClearPopups();
        // The menu came back with a new screen: its chest is ready at 30 stars.
        ChallengeMode* screen = ChallengeScreen();
        if (!screen || !screen->m_chestReadySfx->activeInHierarchy()) return false;
        const int coins = MainModel::player.totalCoin;
        Tap(Challenge, Centre(*screen->m_btnChest));
        Wait(Challenge, 0.5f);
        Tap(Challenge, Centre(*screen->m_btnOpen));
        Wait(Challenge, 7.5f);  // the rewards come up one after the other; back on the map
        for (int i = 0; i < 4 && !open_.empty() && open_.back() == PopupType::Gift; ++i) Key(Challenge);
        if (MainModel::player.totalCoin > coins) ++ledger_.challengeChests;
        Save();
        ClearPopups();
        return true;
    }

    /// The present that drops into this level after its tenth shot, opened for a video; the bot
    /// plays on from there. False when the level ended under the shots.
    bool OpenTheGiftDrop() {
        GameScene* scene = CurrentLevelScene().gameScene.get();
        if (!scene || !scene->m_btnGiftDropAds || !GiftDrop::DropsThisLevel() || GiftDrop::Free())
            return true;
        Wait(GiftDropped, 4);  // the rest of the level's intro
        for (int shot = 0; shot < RemoteConfig::values.giftDropMoves; ++shot) {
            Tap(GiftDropped, {static_cast<float>(-300 + 60 * (shot % 11)), 300});
            Wait(GiftDropped, kShotSeconds);
            if (LevelSession::ended()) return false;
        }
        Wait(GiftDropped, 5.5f);  // it descends
        if (!scene->m_btnGiftDropAds->interactable) return true;
        Tap(GiftDropped, Centre(*scene->m_btnGiftDropAds));
        Wait(GiftDropped, 0.5f);
        IngamePopupManager* popups = CurrentLevelScene().popups.get();
        if (!popups || !popups->IsOpen(PopupType::GiftDrop)) return true;
        auto* drop = popups->popups.at(PopupType::GiftDrop)->GetComponent<PopupGiftDrop>();
        const Holdings before = Now();
        Tap(GiftDropped, Centre(*drop->btnClaim));
        WatchVideo(GiftDropped);
        Wait(GiftDropped, 6);  // it rolls, pays and closes
        if (Now() != before) ++ledger_.giftDrops;
        Save();
        return !LevelSession::ended();
    }

    void BreakPiggy() {
        Tap(Piggy, kPiggyButton);
        Wait(Piggy, 1);
        if (open_.empty() || open_.back() != PopupType::Piggy) return;
        const int coins = MainModel::player.totalCoin;
        TapChild(Piggy, "popup-piggy/content/watch");
        WatchVideo(Piggy);
        Wait(Piggy, 3);
        if (MainModel::player.totalCoin > coins) ++ledger_.piggyBreaks;
        Save();
        ClearPopups();
    }

    /// Levels with the bot; every fifth day up to ten, back home between them, until the
    /// quest's step is reached and claimed. The day ends on the next level after the last win (at
    /// home when that win reached the quest's step, to claim it).
    void PlayLevels() {
        const int levels = day_ % 5 == 4 ? 10 : 1;
        for (int i = 0; i < levels; ++i) {
            const bool last = i + 1 == levels;
            if (!PlayALevel(last) || !wentHome_) return;
            Wait(Levels, kMenuMask);
            ClearPopups();
            if (DailyQuest::StepReached()) {
                Tap(Quest, kQuestButton);
                Wait(Quest, 1);
                ClearPopups();
                return;
            }
            if (last) return;
        }
    }
    /// True when the bot won.
    bool PlayALevel(bool last) {
        Tap(Levels, kPlayButton);
        Wait(Levels, 0.6f);
        Tap(Levels, kStartPopupPlay);
        Wait(Levels, 2);
        if (flow_->activeScene() != "Level") return false;
        if (!OpenTheGiftDrop()) return false;
        const bool won = flow_->Bot() == sim::LevelEnd::Win;
        Book(Levels);
        Wait(Levels, 3);
        if (won && !open_.empty() && open_.back() == PopupType::GiftProgress) {
            // The win that filled the gift bar: its gift is claimed before the player moves on.
            for (const char* claim :
                 {"popup-gift-progress/content/claim-free", "popup-gift-progress/content/claim"})
                if (Shown(PopupChild(claim))) TapChild(Levels, claim);
            Wait(Levels, 5);
        }
        if (won) {
            // Home to claim a quest step the last level reached, else on to the next level.
            wentHome_ = !last || DailyQuest::StepReached();
            Tap(Levels, wentHome_ ? kHomeButton : kNextButton);
            Wait(Levels, 1);
        }
        return won;
    }

    const TempDir& data_;
    int day_;
    int killAfter_;
    Ledger ledger_;
    FlowSession* flow_ = nullptr;
    bool calendarPaid_ = false;
    bool wentHome_ = false;
    std::vector<PopupType> open_;
};

constexpr int kEarlyKill = 100;  ///< chunks that every day lasts

/// How many chunks into day `day` its kill may come: about as long as such a day lasts, so a kill
/// lands anywhere in it (a kill later than the day's end moves to the next day).
int LongestKill(int day) {
    if (day % 5 == 4) return 1500;                 // up to ten levels
    if (day % 5 == 1 || day % 4 == 3) return 400;  // the challenge, the coin videos
    return 150;
}

TEST(EconomySoak, AMonthOfDailyRewardsIsPaidOnceAndKeptAcrossKills) {
    TempDir data;
    // Seed 1's month also reaches and claims a quest step with the levels as they are calibrated
    // now; other seeds balance as well (2–10 were tried) but some never reach one.
    std::mt19937 rng(1);
    std::vector<int> days(kDays - 1);
    for (int d = 0; d < kDays - 1; ++d) days[d] = d;
    std::shuffle(days.begin(), days.end(), rng);
    std::vector<bool> killed(kDays, false), moved(kDays, false);
    for (int i = 0; i < kKilledDays; ++i) killed[days[i]] = true;

    Ledger ledger;
    int kills = 0;
    for (int day = 0; day < kDays; ++day) {
        const int latest = moved[day] ? kEarlyKill : LongestKill(day);
        const int killAfter = killed[day] ? std::uniform_int_distribution<int>(1, latest)(rng) : 0;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) Day(data, day, killAfter, ledger).Run();
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            EXPECT_TRUE(killed[day]) << "day " << day << " died by itself";
            ++kills;
        } else {
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "day " << day << " ended with status " << status;
            if (killed[day]) {
                // It ended before its kill: the kill moves to the next day that has none, early in it.
                for (int later = day + 1; later < kDays; ++later)
                    if (!killed[later]) {
                        killed[later] = moved[later] = true;
                        break;
                    }
            }
        }
        ledger = Ledger::Read(data.path() / "ledger.txt");
    }
    // The final purse, as the store has it.
    {
        std::ostringstream out;
        FlowSession last({data.path(), {}, 99, {}, true}, out);
        // The calendar's own record of the claims: the day last claimed in its seven-day cycle.
        EXPECT_EQ(DailyReward::Load().count, (ledger.calendarClaims - 1) % DailyReward::kDays)
            << ledger.calendarClaims << " claims paid";
        if (Now() != ledger.held)
            ledger.faults.push_back("the end: the store holds " + Show(Now()) + " where the ledger holds " +
                                    Show(ledger.held));
    }

    std::cout << "economy soak: " << kDays << " days, " << kills << " kills, " << ledger.calendarClaims
              << " calendar claims, " << ledger.piggyBreaks << " piggy breaks, " << ledger.coinVideos
              << " coin videos, " << ledger.challengeChests << " challenge chests, " << ledger.giftDrops
              << " gift drops\n";
    for (int r = 0; r < kResources; ++r) {
        static constexpr std::array<const char*, kResources> names{"coins", "boosters", "spins"};
        std::cout << "  " << names[r] << ": granted "
                  << ledger.Total(ledger.granted, static_cast<Resource>(r)) << ", spent "
                  << ledger.Total(ledger.spent, static_cast<Resource>(r)) << " (";
        for (int s = 0; s < kSources; ++s)
            std::cout << (s ? ", " : "") << kSourceNames[s] << " +" << ledger.granted[s][r] << "/-"
                      << ledger.spent[s][r];
        std::cout << ")\n";
    }
    std::cout << "  started with " << Show(ledger.start) << "; holds " << Show(ledger.held) << '\n';

    EXPECT_EQ(kills, kKilledDays);
    auto explained = [&](Resource r, long long start, long long held) {
        EXPECT_EQ(held, start + ledger.Total(ledger.granted, r) - ledger.Total(ledger.spent, r)) << r;
    };
    auto boosters = [](const Holdings& h) {
        return std::accumulate(h.boosters.begin(), h.boosters.end(), 0LL);
    };
    explained(Coins, ledger.start.coins, ledger.held.coins);
    explained(Boosters, boosters(ledger.start), boosters(ledger.held));
    explained(Spins, ledger.start.spins, ledger.held.spins);
    EXPECT_TRUE(ledger.faults.empty()) << [&] {
        std::string all;
        for (const std::string& f : ledger.faults) all += f + "\n";
        return all;
    }();
    EXPECT_GE(ledger.calendarClaims, kDays - kKilledDays) << "the calendar paid on most days";
    EXPECT_GT(ledger.granted[Wheel][Coins] + ledger.granted[Wheel][Boosters] + ledger.granted[Wheel][Spins],
              0);
    EXPECT_GT(ledger.piggyBreaks, 0);
    EXPECT_GT(ledger.granted[Quest][Coins], 0);
    EXPECT_GT(ledger.coinVideos, 0);
    EXPECT_GT(ledger.granted[CoinVideo][Coins], 0);
    EXPECT_GT(ledger.challengeChests, 0);
    EXPECT_GE(ledger.granted[Challenge][Coins], 1000);
    EXPECT_GT(ledger.giftDrops, 0);
}

}  // namespace
