/*
 * Logs what the level reports as JSON lines while a LevelEventLog lives. The constructor
 * subscribes to the hubs, takes over the board's sound sink and hooks the driver's afterFrame; hub
 * events, notices, popups and clips are written as they are raised, and praise words are found by
 * looking once a frame. Everything ends in Line, which stamps the driver's frame count. The
 * destructor hands back the sink and the hook.
 */
#include "app/hexpop-sim/level_events.h"

#include <any>

#include "app/hexpop-sim/flow_json.h"
#include "app/hexpop-sim/json_output.h"
#include "hubs/game_controller.h"
#include "hubs/main_controller.h"
#include "launcher/shooter.h"
#include "level/level_scene.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text_mesh.h"
#include "services/board_sound.h"
#include "services/sound_manager.h"

namespace hexpop::simapp {

namespace {

// Each payload type of the hubs as a JSON value.
std::string Arg(int v) { return std::to_string(v); }
std::string Arg(float v) { return JsonNumber(v); }
// Without this overload a bool would be promoted to int and printed as 1 or 0.
std::string Arg(bool v) { return v ? "true" : "false"; }
std::string Arg(const std::string& v) { return JsonString(v); }
std::string Arg(Booster v) { return JsonString(std::string(Name(v))); }
std::string Arg(PopupType v) { return JsonString(PopupName(v)); }
// The pointer overloads are needed: a raw pointer would otherwise convert to bool and print true
// or false instead of the object's name.
std::string Arg(engine::GameObject* v) { return v ? JsonString(v->name()) : "null"; }
std::string Arg(engine::Transform* v) { return v ? JsonString(v->gameObject().name()) : "null"; }
std::string Arg(const engine::SpritePtr&) { return "null"; }  // a picture says nothing in text

// Plays a clip without logging it; it is also the sink left in place once the log is gone.
void PlayThrough(std::string_view clip, bool loop, bool music) { SoundManager::PlaySound(clip, loop, music); }

}  // namespace

// One generic lambda fits events with any number of arguments, and overload resolution picks the
// Arg for each. An event with a payload type that no Arg accepts will not compile until one is
// added. The name is kept as a pointer, so it must outlive the subscription; the macro below
// passes string literals.
template <typename Hub>
void LevelEventLog::Watch(Hub& hub, const char* name) {
    subscriptions_ += hub.Subscribe([this, name](const auto&... args) { Line(name, {Arg(args)...}); });
}

// Both references are kept, so the stream and the driver must outlive the log.
LevelEventLog::LevelEventLog(std::ostream& out, sim::LevelDriver& driver) : out_(out), driver_(driver) {
    using G = GameController;
// The event's identifier becomes the name in the output through #event, so renaming a hub event
// changes the printed lines too.
#define HEXPOP_WATCH(hub, event) Watch(hub::event, #event)
    HEXPOP_WATCH(G, onScoreUpdateEvent);
    HEXPOP_WATCH(G, onChangeBulletType);
    HEXPOP_WATCH(G, onShootFinishedEvent);
    HEXPOP_WATCH(G, onNextBulletEvent);
    HEXPOP_WATCH(G, onGenerateMovesEvent);
    HEXPOP_WATCH(G, onRecolorMovesEvent);
    HEXPOP_WATCH(G, onGetMovesLeftEvent);
    HEXPOP_WATCH(G, onQuestProgressEvent);
    HEXPOP_WATCH(G, onRescueGirlEvent);
    HEXPOP_WATCH(G, onLevelGiftDropEvent);
    HEXPOP_WATCH(G, onLevelStarPopupEvent);
    HEXPOP_WATCH(G, onGameOverEvent);
    HEXPOP_WATCH(G, onLevelCompleteEvent);
    HEXPOP_WATCH(G, onPiggyOpenEvent);
    HEXPOP_WATCH(G, onLevelResultOpenEvent);
    HEXPOP_WATCH(G, onLevelSetupCompleteEvent);
    HEXPOP_WATCH(G, onLevelReadyEvent);
    HEXPOP_WATCH(G, onTutorialEvent);
    HEXPOP_WATCH(G, onTutorialItemEvent);
    HEXPOP_WATCH(G, onTutorialGameplayEvent);
    HEXPOP_WATCH(G, onSpecialPanelOpenEvent);
    HEXPOP_WATCH(G, specialBulletReadyEvent);
    HEXPOP_WATCH(G, onBoosterBuyMovesEvent);
    HEXPOP_WATCH(G, getBallCountEvent);
    HEXPOP_WATCH(G, updateLevelHeightEvent);
    HEXPOP_WATCH(G, updateSpecialBulletPoolEvent);
    HEXPOP_WATCH(G, onBoostedSpecialBulletEvent);
    HEXPOP_WATCH(G, updateTreasureKeyEvent);
    HEXPOP_WATCH(G, onImpact);
    HEXPOP_WATCH(G, onLevelLoadFailedEvent);
#undef HEXPOP_WATCH
    // Left out: the total-score event (it follows every score event), and the grid's upkeep
    // (neighbour lists, search marks, aim highlights), raised many times a shot and every aiming
    // frame.
    subscriptions_ += MainController::noticeEvent.Subscribe(
        [this](const std::string& text) { Line("notice", {Arg(text)}); });
    // The popup's second argument is a std::any with no general JSON form, so just the type is
    // written.
    subscriptions_ += MainController::openPopupEvent.Subscribe(
        [this](PopupType type, const std::any&) { Line("popup_open", {Arg(type)}); });
    subscriptions_ += MainController::closePopupEvent.Subscribe(
        [this](PopupType type) { Line("popup_close", {Arg(type)}); });
    // Setting a sink replaces the one before, so this one must also play the clip, or logging
    // would silence the level. The line is written before the clip is played.
    BoardSound::SetSink([this](std::string_view clip, bool loop, bool music) {
        Line("clip", {JsonString(std::string(clip))});
        PlayThrough(clip, loop, music);
    });
    driver_.afterFrame = [this] { ReadPraise(); };
}

LevelEventLog::~LevelEventLog() {
    // The hook and the sink both capture this, so they have to go before the object does. The
    // driver must still be alive here.
    driver_.afterFrame = nullptr;
    BoardSound::SetSink(PlayThrough);
}

// Arguments are inserted as they stand, so text has to go through JsonString first. Line("clip",
// {"\"pop\""}) at frame 301 gives {"event":"clip","args":["pop"],"frame":301}.
void LevelEventLog::Line(const char* event, const std::vector<std::string>& args) {
    std::string line = "{\"event\":" + JsonString(event) + ",\"args\":[";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + args[i];
    out_ << line << "],\"frame\":" << driver_.frames() << "}\n";
}

void LevelEventLog::ReadPraise() {
    // The launcher shows a new word each time (never the same twice running).
    const Shooter* shooter = CurrentLevelScene().shooter.get();
    // A missing shooter or praise label counts as an empty word.
    const std::string word = shooter && shooter->m_comboPraise ? shooter->m_comboPraise->text : std::string();
    // Writes on a change to a non-empty word, so a word shown for many frames gives one line. An
    // empty frame still updates praise_: "nice!", empty, "nice!" gives two lines.
    if (word != praise_ && !word.empty()) Line("praise", {JsonString(word)});
    praise_ = word;
}

}  // namespace hexpop::simapp
