/*
 * Builds one row of the daily quest popup and moves it between its states. Build creates the marks
 * on top of one another, all hidden, with an empty bar and blank reward amounts. Layout then puts
 * the row in a given state at once, while PopClaimed and Unlock animate it into the next one. Both
 * animations leave marks hidden or scaled, so Layout first stops their tweens and restores the
 * scales, and can follow them at any moment. The children are found again by the names "icon" and
 * "text" that the building code gives them.
 */
#include "popups/popup_quest_items.h"

#include <string>

#include "art/quest_art.h"
#include "art/ui_sprites.h"
#include "platform/engine/game_object.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/slider.h"
#include "platform/engine/ui/text.h"
#include "popups/reward_display.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Color;
using engine::Vec2;

constexpr Vec2 kMarkSize{110, 110};
constexpr float kMarkX = -320;
constexpr Vec2 kBarSize{330, 56};
constexpr float kBarX = -75, kBarInset = 6;
constexpr std::array<float, 2> kRewardX{150, 290};
constexpr Vec2 kRewardIcon{92, 92};
constexpr Color kRowColor = Color::Bytes(243, 234, 250, 255);
constexpr Color kCurrentRowColor = Color::Bytes(255, 236, 200, 255);
constexpr Color kBarTrack = Color::Bytes(205, 190, 225, 255);
constexpr Color kBarFill = Color::Bytes(80, 200, 110, 255);

// The marks share one position, so no more than one is meant to show at rest. The picture is a
// child of the mark, which lets mark and icon scale separately.
engine::GameObject* MarkImage(const std::string& name, engine::Transform* parent, engine::SpritePtr sprite) {
    engine::RectTransform* mark = ui::Node(name, parent, kMarkSize, {kMarkX, 0});
    ui::MakeImage("icon", &mark->transform(), kMarkSize, {}, Color::White(), std::move(sprite))
        ->raycastTarget = false;
    mark->gameObject().SetActive(false);
    return &mark->gameObject();
}

// Accepts null, because FindChild may find no "icon".
void SetScale(engine::GameObject* go, float s) {
    if (go) go->transform().set_localScale({s, s, 1});
}
}  // namespace

void PopupQuestItems::Layout(Mark mark, int value, int goal, const DailyQuest::StepRewards& rewards) {
    mark_ = mark;
    // Unlock leaves the lock's icon at scale 0, and a pop cut short leaves a mark part-grown. The
    // tweens are stopped before the scales are reset, as a running one would overwrite the 1 on
    // its next step.
    for (engine::GameObject* m : {m_claimed, m_currentQuest, m_locked}) {
        if (!m) continue;
        engine::DOKill(m->transform());
        SetScale(m, 1);
        if (engine::GameObject* icon = m->FindChild("icon")) {
            engine::DOKill(icon->transform());
            SetScale(icon, 1);
        }
    }
    ui::Show(m_claimed, mark == Mark::Claimed);
    ui::Show(m_currentQuest, mark == Mark::Current);
    ui::Show(m_locked, mark == Mark::Locked);
    if (auto* row = GetComponent<engine::Image>())
        row->color = mark == Mark::Current ? kCurrentRowColor : kRowColor;
    if (individualProgress) {
        // The range is set before the value, so the value is measured against this step's goal and
        // not the last one laid out. A goal of 0 becomes a range of 1, which keeps the bar's share
        // from dividing by zero.
        individualProgress->maxValue = static_cast<float>(std::max(goal, 1));
        individualProgress->set_value(static_cast<float>(value));
    }
    // The text shows both numbers as given: 12 of 10 reads "12/10", and a goal of 0 still reads
    // "/0".
    if (m_progressText) m_progressText->text = std::to_string(value) + "/" + std::to_string(goal);
    for (std::size_t i = 0; i < m_rewards.size(); ++i) {
        engine::GameObject* view = m_rewards[i];
        // A reward index without a row gives null and hides its view, so a step may show fewer
        // than two rewards.
        const RewardRow* row = RewardFor(rewards[i].rewardIndex);
        if (!view) continue;
        ui::Show(view, row != nullptr);
        if (!row) continue;
        if (engine::GameObject* icon = view->FindChild("icon"))
            icon->GetComponent<engine::Image>()->sprite = RewardPicture(*row);
        // Coins appear as a plain amount and other rewards as a count: 50 coins read "50", three
        // of another kind "x3".
        if (engine::GameObject* text = view->FindChild("text"))
            text->GetComponent<engine::Text>()->text = row->kind == RewardKind::Coins
                                                           ? std::to_string(rewards[i].value)
                                                           : "x" + std::to_string(rewards[i].value);
    }
}

// Runs in two stages of 0.25 s: the mark grows first, then its icon, half a second in all. mark()
// answers Claimed from the start, not from the end of the animation.
void PopupQuestItems::PopClaimed() {
    mark_ = Mark::Claimed;
    ui::Show(m_currentQuest, false);
    if (!m_claimed) return;
    m_claimed->SetActive(true);
    SetScale(m_claimed, 0);
    engine::GameObject* icon = m_claimed->FindChild("icon");
    SetScale(icon, 0);
    // The callback runs later, when the icon may be gone, so it holds a Ref and checks it. That
    // check also covers a mark without an icon.
    engine::Ref<engine::GameObject> iconRef(icon);
    engine::DOScale(m_claimed->transform(), 1.f, 0.25f).SetEase(engine::Ease::Linear).OnComplete([iconRef] {
        if (iconRef) engine::DOScale(iconRef->transform(), 1.f, 0.25f).SetEase(engine::Ease::OutBack);
    });
}

// The state and the row's colour change at once; the lock gives way to the current mark only when
// the icon has shrunk, 0.5 s later.
void PopupQuestItems::Unlock() {
    mark_ = Mark::Current;
    if (auto* row = GetComponent<engine::Image>()) row->color = kCurrentRowColor;
    engine::GameObject* icon = m_locked ? m_locked->FindChild("icon") : nullptr;
    engine::Ref<engine::GameObject> locked(m_locked), current(m_currentQuest);
    auto done = [locked, current] {
        ui::Show(locked.get(), false);
        ui::Show(current.get(), true);
    };
    // Without an icon there is no tween to wait for, so the marks are swapped right away.
    if (!icon) {
        done();
        return;
    }
    engine::DOScale(icon->transform(), 0.f, 0.5f).SetEase(engine::Ease::InBack).OnComplete(done);
}

// Steps count from 0 in code and from 1 on screen: step 0 is named "step-1" and titled "STEP 1".
PopupQuestItems* PopupQuestItems::Build(engine::Transform* parent, int step, Vec2 size, Vec2 at) {
    const art::UiSprites& ui = art::Ui();
    engine::Image* row = ui::MakePanel("step-" + std::to_string(step + 1), parent, size, at, kRowColor);
    row->raycastTarget = false;
    auto* c = row->gameObject().AddComponent<PopupQuestItems>();
    c->m_questType = step;
    c->m_claimed = MarkImage("claimed", &row->transform(), art::Quest().claimed);
    c->m_currentQuest = MarkImage("current", &row->transform(), art::Quest().current);
    c->m_locked = MarkImage("locked", &row->transform(), ui.lock);

    ui::MakeText("title", &row->transform(), "STEP " + std::to_string(step + 1), {kBarSize.x, 50},
                 {kBarX, 48}, 36, true, kInkColor);
    engine::Image* track =
        ui::MakeImage("bar", &row->transform(), kBarSize, {kBarX, -14}, kBarTrack, ui.pill);
    track->raycastTarget = false;
    engine::RectTransform* area = ui::FullNode("fill-area", &track->transform());
    // A negative size delta insets a stretched node: 6 on each side leaves 318 by 44 of the 330 by
    // 56 bar.
    area->sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    engine::RectTransform* fill = ui::FullNode("fill", &area->transform());
    auto* fillImage = fill->gameObject().AddComponent<engine::Image>();
    fillImage->sprite = ui.pill;
    // Slicing keeps the pill's ends in shape while the slider changes the fill's width.
    fillImage->type = engine::Image::Type::Sliced;
    fillImage->sliceBorder = art::kPillBorder;
    fillImage->color = kBarFill;
    fillImage->raycastTarget = false;
    c->individualProgress = track->gameObject().AddComponent<engine::Slider>();
    c->individualProgress->fillRect = fill;
    c->m_progressText = ui::MakeText("text", &track->transform(), "0/0", kBarSize, {}, 36, true,
                                     Color::White(), kOutlineColor);

    for (std::size_t i = 0; i < c->m_rewards.size(); ++i) {
        engine::RectTransform* view =
            ui::Node("reward-" + std::to_string(i + 1), &row->transform(), {130, size.y}, {kRewardX[i], 0});
        engine::Image* icon = ui::MakeImage("icon", &view->transform(), kRewardIcon, {0, 14}, Color::White());
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        ui::MakeText("text", &view->transform(), "", {130, 50}, {0, -46}, 36, true, Color::White(),
                     kOutlineColor);
        c->m_rewards[i] = &view->gameObject();
    }
    return c;
}

}  // namespace hexpop
