/*
 * Shows one line of text on a strip at the top of the screen, chosen afresh each frame from the
 * state of the settings store. A current save problem comes first; otherwise a damaged-file notice
 * shows until its time is used up, and with neither the strip is hidden. The same update counts
 * down to the next save retry, and the notice's text and remaining time are shared across scenes.
 */
#include "ui/save_notice.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "platform/settings_store.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
constexpr engine::Vec2 kStripSize{engine::kCanvasWidth, 120};
// Positions run from the canvas centre to the strip's centre, so half the strip's height is taken
// off: 960 - 60 = 900 puts its upper edge at the top of a 1920 canvas.
constexpr engine::Vec2 kStripAt{0, engine::kCanvasHeight / 2 - kStripSize.y / 2};
constexpr engine::Color kStripColor = engine::Color::Bytes(150, 30, 40, 235);
// Over the popups and their notices, under the fade between scenes.
constexpr int kCanvasOrder = Palette::kNoticeCanvasOrder + 1;
}  // namespace

std::string SaveProblemText(const std::string& problem) { return "Progress cannot be saved: " + problem; }

std::string MovedAsideText(const std::filesystem::path& kept) {
    return "Your saved progress was damaged and could not be read. It is kept as " +
           kept.filename().string() + " and the game starts afresh.";
}

SaveNotice* SaveNotice::Build() {
    engine::GameObject* canvas = ui::MakeCanvas("save-notice-canvas", kCanvasOrder);
    auto* notice = canvas->AddComponent<SaveNotice>();
    engine::Image* strip = ui::MakeImage("strip", &canvas->transform(), kStripSize, kStripAt, kStripColor);
    strip->raycastTarget = false;  // the game under it stays playable
    notice->m_text =
        ui::MakeText("text", &strip->transform(), "", kStripSize - engine::Vec2{40, 10}, {0, 0}, 34, true);
    notice->m_text->wrap = true;
    notice->m_strip = &strip->gameObject();
    // Only the child is switched off; the component sits on the canvas, so hiding the strip does
    // not deactivate the object whose Update shows it again.
    notice->m_strip->SetActive(false);
    return notice;
}

void SaveNotice::Update() {
    engine::SettingsStore& store = engine::PlayerPrefs::store();
    if (std::filesystem::path kept = store.TakeMovedAside(); !kept.empty()) {
        s_told.movedAside = MovedAsideText(kept);
        s_told.movedAsideLeft = kMovedAsideSeconds;
    }
    const float dt = engine::Time::unscaledDeltaTime();
    std::string problem = store.SaveProblem();
    // The countdown moves only while a problem lasts and is not refilled when it clears: after 4 s
    // of failure, the next failure retries in 6 s.
    if (!problem.empty() && (retryIn_ -= dt) <= 0) {
        retryIn_ = kRetrySeconds;
        store.Save();  // the retry: it writes everything held in memory once the file takes it
        // Asked again so that a successful retry removes the message in this same frame.
        problem = store.SaveProblem();
    }
    std::string line;
    if (!problem.empty()) {
        line = SaveProblemText(problem);
    } else if (s_told.movedAsideLeft > 0) {
        line = s_told.movedAside;
        s_told.movedAsideLeft -= dt;  // only while it can be read
    }
    if (m_text && m_text->text != line && !line.empty()) m_text->text = line;
    ui::Show(m_strip, !line.empty());
}

}  // namespace hexpop
