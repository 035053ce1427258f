/*
 * Makes the card once, with a hidden node for each picture, and later reveals nodes by level.
 * Build fills the component's fields and its item list, Show turns the matching nodes on and the
 * rest off, and Hide plays the closing animation before it switches the root off. A button press
 * closes nothing by itself: it calls onClose, and whoever set that decides whether to call Hide.
 */
#include "popups/tutorial_popup.h"

#include <string_view>

#include "art/ball_sprites.h"
#include "art/ui_sprites.h"
#include "hubs/booster.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"
#include "popups/popup_frame.h"
#include "ui/palette.h"
#include "ui/ui_parts.h"

namespace hexpop {

namespace {
using namespace Palette;
using engine::Vec2;
constexpr Vec2 kPanelSize{820, 900};
constexpr Vec2 kPictureSize{300, 300}, kPictureAt{0, 90};
constexpr Vec2 kHaloSize{400, 400};
constexpr Vec2 kNameAt{0, -150}, kNameSize{740, 80};
constexpr Vec2 kCaptionAt{0, -240}, kCaptionSize{740, 110};
constexpr Vec2 kOkAt{0, -365}, kOkSize{380, 120};

// The views point at string literals, which live as long as the program; text built at run time
// would dangle here.
struct Picture {
    int level;
    std::string_view name;
    engine::SpritePtr sprite;
    std::string_view title;
    std::string_view caption;
};

std::vector<Picture> Pictures() {
    const art::BallSprites& balls = art::Balls();
    // An absent icon gives a null sprite, and the row is still built with its title and caption.
    auto booster = [&](Booster b) {
        auto it = balls.boosterIcon.find(Name(b));
        return it == balls.boosterIcon.end() ? nullptr : it->second;
    };
    return {
        {7, "metal", balls.metal, "METAL BUBBLES", "Nothing pops them: shoot around them."},
        {15, "ice", balls.ice, "ICE BUBBLES", "Pop a bubble next to one to crack the ice."},
        {19, "rainbow", booster(Booster::Rainbow), "RAINBOW", "It matches any bubble it touches."},
        {29, "lightning", booster(Booster::Lightning), "LIGHTNING", "It zaps everything in its row."},
        {69, "black-hole", balls.blackHole, "BLACK HOLES", "They swallow whatever you fire at them."},
    };
}
}  // namespace

// Both button fields must be filled before this runs, since a null one is skipped and gets no
// handler.
void TutorialPopup::Awake() {
    // The reference turns false once the popup is destroyed. onClose is read at the click, so it
    // may be set or replaced after the wiring.
    engine::Ref<TutorialPopup> self(this);
    auto close = [self] {
        if (self && self->onClose) self->onClose();
    };
    if (m_btnClose) ui::OnClick(m_btnClose, close);
    if (m_btnOk) ui::OnClick(m_btnOk, close);
}

int TutorialPopup::PicturesFor(int level) const {
    int count = 0;
    // The level match and the null test form one bool that adds 0 or 1. With the items from Build,
    // level 7 gives 1 and level 8 gives 0.
    for (const TutorialItem& item : tutorialItems) count += item.m_tutorialLevel == level && item.m_item;
    return count;
}

bool TutorialPopup::Show(int level, const std::string& title) {
    // Tested before anything is touched, so a level without pictures leaves an open popup as it
    // was.
    if (PicturesFor(level) == 0) return false;
    for (const TutorialItem& item : tutorialItems) ui::Show(item.m_item, item.m_tutorialLevel == level);
    if (m_title) m_title->text = title;
    ui::Show(m_popup, true);
    if (m_content) AnimatePopupOpen(*m_content);
    shown_ = true;
    return true;
}

void TutorialPopup::Hide() {
    if (!shown_) return;
    // Cleared before the animation starts, so a second Hide during the closing does nothing and
    // IsShown is already false.
    shown_ = false;
    if (!m_content) {
        ui::Show(m_popup, false);
        return;
    }
    // The object has to stay active while its content scales out, and it may be destroyed before
    // the animation ends.
    engine::Ref<engine::GameObject> popup(m_popup);
    AnimatePopupClose(*m_content, [popup] {
        if (popup) popup->SetActive(false);
    });
}

bool TutorialPopup::IsShown() const { return shown_; }

TutorialPopup* TutorialPopup::Build(engine::Transform* parent) {
    PopupFrame f = MakePopupFrame("tutorial-popup", parent, kPanelSize, "Check It!");
    auto* c = f.root->AddComponent<TutorialPopup>();
    c->m_popup = f.root;
    c->m_content = f.content;
    c->m_title = f.title;
    c->m_btnClose = f.close;
    for (const Picture& p : Pictures()) {
        engine::RectTransform* node = ui::Node("picture-" + std::string(p.name), f.content, kPanelSize);
        // The halo shares the picture's position and is 100 units larger each way (400 against
        // 300), so it shows around the edge.
        ui::MakeImage("halo", &node->transform(), kHaloSize, kPictureAt, kGlowColor, art::Ui().circle)
            ->raycastTarget = false;
        engine::Image* picture = ui::MakeImage("icon", &node->transform(), kPictureSize, kPictureAt,
                                               engine::Color::White(), p.sprite);
        picture->raycastTarget = false;
        picture->preserveAspect = true;
        ui::MakeText("name", &node->transform(), std::string(p.title), kNameSize, kNameAt, 60, true, kGold,
                     kOutlineColor);
        ui::MakeText("caption", &node->transform(), std::string(p.caption), kCaptionSize, kCaptionAt, 42,
                     false, kInkColor)
            ->wrap = true;
        node->gameObject().SetActive(false);
        c->tutorialItems.push_back({p.level, &node->gameObject()});
    }
    c->m_btnOk = ui::MakeButton("ok", f.content, "GOT IT!", kOkSize, kOkAt, kGreenButton, 56);
    return c;
}

}  // namespace hexpop
