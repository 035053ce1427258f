/*
 * Shows the friends the player has freed as an album in a two-column grid. Each opening compares
 * the player's list with the cells and shows either the friend or a lock. Tapping a freed friend
 * plays a random animation once and then returns to "help". The skeleton supplies only the
 * animations' names and timing: FriendMotion listens for each start and moves the friend's picture
 * with tweens. The cells, locks, friends, pictures and names are tied together by one shared
 * index, so their orders must agree.
 */
#include "popups/popup_rescue_collection.h"

#include <algorithm>

#include "art/ball_sprites.h"
#include "art/bonus_art.h"
#include "art/ui_sprites.h"
#include "board/rescue_girl_object.h"
#include "hubs/game_constant.h"
#include "hubs/main_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/skeleton_animation.h"
#include "platform/engine/tween.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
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
using engine::Vec3;

constexpr Vec2 kPanelSize{900, 1180};
constexpr Vec2 kCellSize{340, 408};
// Columns lie 380 apart and rows 430, which leaves 40 between cells side by side and 22 between
// the rows.
constexpr float kCellGapX = 190, kCellRow1 = 85, kCellRow2 = -345;
constexpr Vec2 kHintAt{0, 335}, kHintSize{800, 120};
constexpr Vec2 kFriendSize{230, 230};
// Each name serves both as the skeleton's name and as the label, and its place must match the
// picture at the same index in balls.captive.
constexpr std::array<const char*, PopupRescueCollection::kKinds> kNames{"KIKI", "BAO", "HOPS", "PIP"};
/// Animation lengths (seconds) of the album's friends.
constexpr std::array<float, 5> kLengths{1.6f, 0.7f, 1.2f, 0.8f, 1.f};

// Even indexes go left and odd ones right, the first two in the upper row: 0 lies at (-190, 85)
// and 3 at (190, -345).
Vec2 CellAt(int i) { return {(i % 2 == 0 ? -1.f : 1.f) * kCellGapX, i < 2 ? kCellRow1 : kCellRow2}; }

/// Gives a friend's skeleton animations their motion on its picture ("body").
class FriendMotion : public engine::Cloneable<FriendMotion> {
  public:
    // Both pointers are filled in after the component has been added, so the methods check them
    // before use.
    engine::SkeletonAnimation* skeleton = nullptr;
    engine::Transform* body = nullptr;

  protected:
    void OnEnable() override {
        if (!skeleton) return;
        engine::Ref<FriendMotion> self(this);
        // Listening starts at each enable and ends at each disable, so a start is never handled
        // twice.
        started_ = skeleton->Start.Subscribe([self](engine::TrackEntry& e) {
            if (self) self->Move(e.animationName, e.loop);
        });
    }
    void OnDisable() override {
        // The order matters: first no new motion can begin, then the running tweens are stopped,
        // and only then is the pose reset. Looping tweens have no end of their own and would
        // otherwise keep moving the body.
        started_.Reset();
        if (!body) return;
        engine::DOKill(*body);
        Rest();
    }

  private:
    // Covers scale, rotation and position, the three things that Move animates, so a motion cut
    // short leaves no trace in the next. The caller has checked that body is set.
    void Rest() {
        body->set_localScale({1, 1, 1});
        body->set_localRotation(0);
        body->set_localPosition({});
    }
    // Each motion starts from the rest pose, and a name without a branch here leaves the picture
    // still. The length of a single play matches an entry in kLengths, which times the skeleton,
    // so a change to one needs the other.
    void Move(const std::string& name, bool loop) {
        if (!body) return;
        engine::DOKill(*body);
        Rest();
        // -1 repeats without end. Two yoyo passes go out and back, so a single "idle" ends at rest
        // after 2 x 0.8 = 1.6 s.
        const int loops = loop ? -1 : 2;
        if (name == "idle") {
            engine::DOScale(*body, Vec3{1.04f, 0.96f, 1}, 0.8f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(loops, engine::LoopType::Yoyo);
        } else if (name == "help") {
            // A single play takes four passes, 0 to 10 degrees and back twice, in 1.2 s. The count
            // must stay even, or the body would end tilted.
            engine::DOLocalRotate(*body, 10, 0.3f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(loop ? -1 : 4, engine::LoopType::Yoyo);
        } else if (name == "attack") {
            // The two punches act on different properties, so they can run together; both swing
            // back to where they began.
            engine::DOPunchPosition(*body, Vec3{60, 0, 0}, 0.7f, 4);
            engine::DOPunchScale(*body, Vec3{0.2f, 0.2f, 0}, 0.7f, 4);
        } else if (name == "hit") {
            engine::DOPunchScale(*body, Vec3{0.25f, -0.25f, 0}, 0.8f, 6);
        } else if (name == "thanks") {
            // The jump's target is the rest position itself, so the friend hops twice on the spot.
            engine::DOLocalJump(*body, Vec3{}, 70, 2, 1.f);
        }
    }
    engine::Subscription started_;
};

bool Rescued(int kind) {
    const auto& owned = MainModel::player.playerRescueGirls;
    return std::find(owned.begin(), owned.end(), kind) != owned.end();
}
}  // namespace

// Read afresh at each opening, so friends freed since the last one appear. Friend and lock are
// always set to opposite states, and CharacterOnClick relies on the lock's.
void PopupRescueCollection::OnEnable() {
    for (int i = 0; i < kKinds; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool rescued = Rescued(_rescueColleciton[k]);
        ui::Show(m_charactersCell[k], rescued);
        ui::Show(m_locks[k], !rescued);
        if (m_cellBackgrounds[k])
            m_cellBackgrounds[k]->sprite = rescued ? art::Bonus().cellLit : art::Bonus().cellDark;
    }
}

void PopupRescueCollection::CharacterOnClick(int index) {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    if (index < 0 || index >= kKinds) return;
    const auto k = static_cast<std::size_t>(index);
    // The lock on screen decides, not the player's list, so a tap agrees with what the cell shows.
    // A cell without a lock object counts as locked.
    if (!m_locks[k] || m_locks[k]->activeSelf()) return;
    RescueGirlObject* friendOf = m_characterRescue[k];
    if (!friendOf) return;
    friendOf->isOnLeft = false;
    friendOf->SetUpAnimation();
    // The integer Range leaves out its upper bound, so size() as the limit reaches each entry of
    // anim and never runs past the end.
    friendOf->PlayAnimation(
        anim[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(anim.size())))], false);
    // Back to waving once it is done ("thanks" goes on to "hit" by itself).
    if (friendOf->skeleton) friendOf->skeleton->AddAnimation(0, "help", true, 0);
}

void PopupRescueCollection::CloseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::ClosePopup(PopupType::RescueCollection, false);
}

// --- layout ---

PopupRescueCollection* PopupRescueCollection::Build(PopupManager& host) {
    PopupFrame f = MakePopupFrame("popup-rescue-collection", &host.transform(), kPanelSize, "FRIENDS");
    auto* c = f.root->AddComponent<PopupRescueCollection>();
    c->m_btnClose = f.close;
    ui::MakeText("hint", f.content, "Free the friends in the bubbles\nto meet them here!", kHintSize, kHintAt,
                 40, true, kInkColor);
    engine::Ref<PopupRescueCollection> self(c);
    const art::BallSprites& balls = art::Balls();
    for (int i = 0; i < kKinds; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Cells start dark; OnEnable picks the lit or dark picture when the popup opens.
        engine::Image* cell = ui::MakeImage("cell-" + std::to_string(i + 1), f.content, kCellSize, CellAt(i),
                                            Color::White(), art::Bonus().cellDark);
        c->m_cellBackgrounds[k] = cell;
        auto* tap = cell->gameObject().AddComponent<engine::Button>();
        ui::OnClick(tap, [self, i] {
            if (self) self->CharacterOnClick(i);
        });

        engine::RectTransform* character = ui::Node("character", &cell->transform(), kFriendSize, {0, 20});
        engine::Image* body =
            ui::MakeImage("body", &character->transform(), kFriendSize, {}, Color::White(), balls.captive[k]);
        // The cell's own image is the tap target, so the pictures on top of it take no pointer
        // hits.
        body->raycastTarget = false;
        body->preserveAspect = true;
        auto* skeleton = engine::GameObject::Create(kCaptiveSkeletonChild, &character->transform())
                             ->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonName = kNames[k];
        // Names and lengths are paired by position. kLengths has five entries, so anim may not be
        // reordered or grow without it.
        for (std::size_t a = 0; a < anim.size(); ++a) skeleton->AddAnimation(anim[a], kLengths[a]);
        auto* motion = character->gameObject().AddComponent<FriendMotion>();
        motion->skeleton = skeleton;
        motion->body = &body->transform();
        auto* rescued = character->gameObject().AddComponent<RescueGirlObject>();
        rescued->skeleton = skeleton;
        // The name is a child of the character and hides with it, so a locked cell does not give
        // it away.
        ui::MakeText("name", &character->transform(), kNames[k], {300, 64}, {0, -160}, 48, true,
                     Color::White(), kOutlineColor);
        c->m_charactersCell[k] = &character->gameObject();
        c->m_characterRescue[k] = rescued;

        // The lock hangs on the cell and not on the character, since it must show exactly while
        // the character is hidden.
        engine::Image* lock =
            ui::MakeImage("lock", &cell->transform(), {110, 110}, {95, -130}, Color::White(), art::Ui().lock);
        lock->raycastTarget = false;
        lock->preserveAspect = true;
        c->m_locks[k] = &lock->gameObject();
    }
    // Moved to the end of its siblings, so the cells added after it do not cover it.
    f.close->transform().SetAsLastSibling();
    ui::OnClick(f.close, [self] {
        if (self) self->CloseOnclick();
    });
    host.Register(PopupType::RescueCollection, f.root);
    return c;
}

}  // namespace hexpop
