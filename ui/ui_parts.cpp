/*
 * Builds UI objects in layers: the centred node is the base of images and texts, and a button is
 * an image with a text child. Sprites decide whether an image is sliced, and font size and weight
 * decide a text's face. The builders hand back raw pointers to components that belong to the
 * created objects. Helpers then find a button's label by its child name, tie click handlers to the
 * button's object, and format numbers through one shared grouping routine.
 */
#include "ui/ui_parts.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "art/ui_sprites.h"
#include "platform/engine/device.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace hexpop::ui {

namespace {
/// Keeps a click subscription alive as long as its button's object.
class ClickBinding : public engine::Cloneable<ClickBinding> {
  public:
    engine::Subscription subscription;
};

// Takes a long long so that the lowest int, -2147483648, can be negated without overflow; the sign
// is put back after grouping.
std::string Grouped(long long value, char separator) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[static_cast<std::size_t>(i)];
        // A separator follows a digit when the number of digits still to come is a multiple of
        // three, but not after the last one. For 1234567 that is after the 1 (six to come) and the
        // 4 (three to come): 1,234,567.
        if ((n - i - 1) % 3 == 0 && i != n - 1) out += separator;
    }
    return negative ? "-" + out : out;
}
}  // namespace

engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
    return go;
}

engine::RectTransform* Node(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                            engine::Vec2 at) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Both anchors and the pivot are at the middle, so `at` is the offset between the parent's
    // centre and the node's own.
    rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
    return rt;
}

engine::RectTransform* FullNode(const std::string& name, engine::Transform* parent) {
    // The zero size only fills the argument; Stretch then makes the node follow its parent.
    engine::RectTransform* rt = Node(name, parent, {0, 0});
    rt->Stretch();
    return rt;
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                         engine::Vec2 at, engine::Color color, engine::SpritePtr sprite) {
    engine::RectTransform* rt = Node(name, parent, size, at);
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->color = color;
    const art::UiSprites& s = art::Ui();
    // The sprite is compared here, before it is moved into the image below; after the move the
    // parameter could no longer be relied on. Other sprites, or none, keep the image's default
    // type.
    if (sprite == s.panel || sprite == s.button) {
        image->type = engine::Image::Type::Sliced;
        image->sliceBorder = art::kPanelBorder;
    } else if (sprite == s.pill) {
        image->type = engine::Image::Type::Sliced;
        image->sliceBorder = art::kPillBorder;
    }
    image->sprite = std::move(sprite);
    return image;
}

engine::Image* MakePanel(const std::string& name, engine::Transform* parent, engine::Vec2 size,
                         engine::Vec2 at, engine::Color color) {
    return MakeImage(name, parent, size, at, color, art::Ui().panel);
}

engine::Text* MakeText(const std::string& name, engine::Transform* parent, const std::string& text,
                       engine::Vec2 size, engine::Vec2 at, float fontSize, bool bold, engine::Color color,
                       engine::Color outline) {
    engine::RectTransform* rt = Node(name, parent, size, at);
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = bold;
    // Both conditions must hold: a button label at the default size of 56 gets the display face,
    // while a bold text of 34 does not.
    t->display = bold && fontSize >= kDisplayFontSize;
    t->color = color;
    if (outline.a > 0) {
        t->outlineColor = outline;
        // Exactly 60 still gets the thinner outline of 3.
        t->outlineWidth = fontSize > 60 ? 5.f : 3.f;
    }
    return t;
}

engine::Button* MakeButton(const std::string& name, engine::Transform* parent, const std::string& label,
                           engine::Vec2 size, engine::Vec2 at, engine::Color color, float fontSize) {
    engine::Image* face = MakeImage(name, parent, size, at, color, art::Ui().button);
    auto* button = face->gameObject().AddComponent<engine::Button>();
    if (!label.empty()) {
        // The label box is 16 narrower and 12 lower than the face and sits 4 above its centre: a
        // 200 × 100 button has a 184 × 88 box.
        engine::Text* text = MakeText("text", &face->transform(), label, {size.x - 16, size.y - 12}, {0, 4},
                                      fontSize, true, engine::Color::White(), {0, 0, 0, 0.45f});
        // The label must not take the pointer from the face, which carries the Button.
        text->raycastTarget = false;
    }
    return button;
}

engine::Text* ButtonLabel(engine::Button* button) {
    if (!button) return nullptr;
    // Depends on the child name MakeButton uses; a button made with an empty label has no such
    // child and yields null.
    engine::GameObject* label = button->gameObject().FindChild("text");
    return label ? label->GetComponent<engine::Text>() : nullptr;
}

void OnClick(engine::Button* button, std::function<void()> handler) {
    if (!button) return;
    // Each call adds its own binding, so a second handler does not overwrite the first one's
    // subscription.
    auto* binding = button->gameObject().AddComponent<ClickBinding>();
    binding->subscription = button->onClick.Subscribe(std::move(handler));
}

void Show(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Zero gives an empty string here, whereas CoinToString prints "0".
std::string GroupedNumber(int value) { return value == 0 ? std::string() : Grouped(value, ','); }

std::string CoinToString(int coin) {
    // 12500 reads 12.500 on a Vietnamese device and 12,500 elsewhere.
    const char separator = engine::Application::systemLanguage() == "Vietnamese" ? '.' : ',';
    return Grouped(coin, separator);
}

}  // namespace hexpop::ui
