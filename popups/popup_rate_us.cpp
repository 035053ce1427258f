/*
 * Runs the rating popup, with the slider's value as the single source of the rating. Update turns
 * a drag into that value and a star's tap sets it directly; either way the change event calls
 * ActiveStar, which colours the stars and restarts the wait in Decide. When the wait runs out,
 * Decide closes the popup or swaps the rating view for the thank-you view. From then on decided_
 * blocks further rating until OnEnable resets everything for the next opening.
 */
#include "popups/popup_rate_us.h"

#include <algorithm>
#include <string>

#include "art/ui_sprites.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/rate_us.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "platform/engine/ui/ui_events.h"
#include "platform/url_opener.h"
#include "popups/popup_frame.h"
#include "popups/popup_manager.h"
#include "services/sound_manager.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kPanelSize{880, 820};
constexpr Vec2 kStarSize{130, 130};
constexpr float kStarGap = 150, kStarsY = -10;
constexpr Vec2 kSliderAt{0, -150}, kSliderSize{700, 56};
constexpr float kSliderInset = 6;
constexpr Color kStarDark = Color::Bytes(40, 30, 60, 255);
constexpr Color kSliderTrack = Color::Bytes(230, 220, 240, 255);
}  // namespace

void PopupRateus::OnEnable() {
    ui::Show(m_contentRating, true);
    ui::Show(m_contentRated, false);
    // Cleared before the slider is reset: if that reset reports a change, ActiveStar must not be
    // blocked by the last opening's decision. The wait it then starts ends without effect, since
    // Decide ignores a value of 0.
    dragging_ = decided_ = false;
    decide_ = {};
    if (m_starReview) m_starReview->set_value(0);
    // The stars are darkened here as well, because a slider already at 0 may report no change.
    for (engine::Image* star : m_stars)
        if (star) star->color = kStarDark;
}

void PopupRateus::OnDisable() {
    dragging_ = false;
    decide_ = {};
}

// Needs a visible rating view and no decision yet. The drag is tracked here from the raw pointer,
// frame by frame.
void PopupRateus::Update() {
    // The slider follows the finger while it is held on it.
    if (!m_starReview || decided_ || !m_contentRating || !m_contentRating->activeInHierarchy()) return;
    auto* rect = m_starReview->gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // The pointer is converted to canvas coordinates, the space in which the slider's box is
    // given.
    const engine::Vec2 at = engine::UiEvents::ScreenToCanvas(engine::Input::mousePosition());
    const engine::Rect box = rect->canvasRect();
    // Only a press that begins inside the box takes hold; a finger sliding in from outside does
    // not. Once held, the drag goes on even when the pointer leaves the box.
    if (engine::Input::GetMouseButtonDown(0) && box.Contains(at)) dragging_ = true;
    if (!engine::Input::GetMouseButton(0)) dragging_ = false;
    // A box without width would make the division below meaningless.
    if (!dragging_ || box.width <= 0) return;
    // With a box 700 wide, a pointer 420 from its left edge gives 0.6, which is 3 on the scale of
    // 5. Past either end the share stays at 0 or 1.
    const float share = std::clamp((at.x - box.x) / box.width, 0.f, 1.f);
    m_starReview->set_value(share * m_starReview->maxValue);
}

void PopupRateus::ActiveStar(float value) {
    if (decided_) return;
    // Every star is recoloured on each change, so a falling rating darkens stars again. With 3
    // lit, indexes 0 to 2 are white and 3 and 4 dark.
    const int lit = RateUs::LitStars(value);
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        if (m_stars[i]) m_stars[i]->color = static_cast<int>(i) < lit ? Color::White() : kStarDark;
    // Decided half a second after the rating last moved: a drag passing the low stars on its way
    // up does not close the popup.
    if (decide_) StopRoutine(decide_);
    // One wait runs at a time: a change 0.3 s into the first wait moves the decision to 0.8 s
    // after that wait began.
    decide_ = StartRoutine(Decide());
}

engine::Routine PopupRateus::Decide() {
    co_await engine::WaitForSeconds(kDecideSeconds);
    // This wait is over, so its handle is dropped; the next ActiveStar then has nothing to stop.
    decide_ = {};
    if (dragging_) co_return;  // still held: the release's own change decides
    // Read after the wait and not handed in, so the decision uses the slider's latest value.
    const float value = m_starReview ? m_starReview->value() : 0;
    if (value <= 0) co_return;  // dragged back to nothing: no rating yet
    // Set before the popup closes or changes view, so that no later change can light stars or
    // start a second decision.
    decided_ = true;
    if (!RateUs::Thanks(value)) {
        MainController::ClosePopup(PopupType::RateUs, false);
        co_return;
    }
    ui::Show(m_contentRating, false);
    ui::Show(m_contentRated, true);
}

// The popup closes whatever happens to the page: a missing address or a failed opening is only
// logged, the latter with the text that OpenURL put in error.
void PopupRateus::OkOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    const std::string page = RateUs::GamePage();
    std::string error;
    if (page.empty())
        engine::Debug::Log("rating: no game page configured; nothing to open");
    else if (!engine::OpenURL(page, error))
        engine::Debug::LogError("[ERROR] - " + error);
    MainController::ClosePopup(PopupType::RateUs, false);
}

void PopupRateus::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::RateUs, false);
}

// --- layout ---

PopupRateus* PopupRateus::Build(PopupManager& host) {
    const art::UiSprites& ui = art::Ui();
    PopupFrame f = MakePopupFrame("popup-rate-us", &host.transform(), kPanelSize, "RATE US");
    auto* c = f.root->AddComponent<PopupRateus>();
    c->m_btnClose = f.close;
    // The handlers outlive this function, so they hold a Ref and do nothing once the popup is
    // gone.
    engine::Ref<PopupRateus> self(c);

    // The rating and thank-you views lie in the same place under the frame's content, and just one
    // of them is shown at a time.
    engine::RectTransform* rating = ui::Node("rating", f.content, kPanelSize);
    c->m_contentRating = &rating->gameObject();
    ui::MakeText("ask", &rating->transform(), "Enjoying Hexpop?\nRate it with the stars!", {800, 130},
                 {0, 160}, 46, true, kInkColor)
        ->wrap = true;
    // The row is centred on the third star: x runs from -300 for index 0 through 0 to 300 for
    // index 4.
    for (int i = 0; i < 5; ++i) {
        engine::Image* star =
            ui::MakeImage("star-" + std::to_string(i + 1), &rating->transform(), kStarSize,
                          {(static_cast<float>(i) - 2) * kStarGap, kStarsY}, kStarDark, ui.starLit);
        star->preserveAspect = true;
        c->m_stars[static_cast<std::size_t>(i)] = star;
        // A tap on a star rates that many.
        auto* tap = star->gameObject().AddComponent<engine::Button>();
        // The tap only moves the slider, so it takes the same path as a drag: the third star,
        // index 2, sets 3.
        ui::OnClick(tap, [self, i] {
            if (self && self->m_starReview) self->m_starReview->set_value(static_cast<float>(i + 1));
        });
    }
    engine::Image* track =
        ui::MakeImage("slider", &rating->transform(), kSliderSize, kSliderAt, kSliderTrack, ui.pill);
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    area->sizeDelta = {-2 * kSliderInset, -2 * kSliderInset};
    engine::RectTransform* fill = ui::FullNode("fill", &area->transform());
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->sprite = ui.pill;
    fillImage->type = engine::Image::Type::Sliced;
    fillImage->sliceBorder = art::kPillBorder;
    fillImage->color = kGold;
    fillImage->raycastTarget = false;
    engine::RectTransform* handleArea = ui::FullNode("handle-area", &track->transform());
    engine::Image* handle =
        ui::MakeImage("handle", &handleArea->transform(), {84, 84}, {}, Color::White(), ui.circle);
    handle->raycastTarget = false;
    c->m_starReview = track->gameObject().AddComponent<engine::Slider>();
    c->m_starReview->fillRect = fill;
    c->m_starReview->handleRect = handle->GetComponent<engine::RectTransform>();
    // One unit per star. The range is set before ActiveStar is subscribed, so setting up the
    // slider cannot start a decision.
    c->m_starReview->maxValue = 5;
    c->changed_ = c->m_starReview->onValueChanged.Subscribe([self](float v) {
        if (self) self->ActiveStar(v);
    });
    ui::MakeText("drag", &rating->transform(), "Slide or tap the stars", {700, 60}, {0, -235}, 36, false,
                 kInkColor);

    engine::RectTransform* rated = ui::Node("rated", f.content, kPanelSize);
    c->m_contentRated = &rated->gameObject();
    ui::MakeText("thanks", &rated->transform(), "Thank you!\nWould you tell others on the game's page?",
                 {780, 190}, {0, 130}, 46, true, kInkColor)
        ->wrap = true;
    engine::Image* heart =
        ui::MakeImage("star", &rated->transform(), {150, 150}, {0, -20}, kGold, ui.starLit);
    heart->raycastTarget = false;
    c->m_btnOk = ui::MakeButton("ok", &rated->transform(), "OK", {400, 130}, {0, -230}, kGreenButton, 60);
    rated->gameObject().SetActive(false);
    // Later siblings are drawn on top, so the close button is moved to the end to stay above what
    // was added after it.
    f.close->transform().SetAsLastSibling();

    ui::OnClick(c->m_btnOk, [self] {
        if (self) self->OkOnclick();
    });
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::RateUs, f.root);
    return c;
}

}  // namespace hexpop
