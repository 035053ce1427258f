#pragma once
// Measures UI texts with the game's own fonts at the two window sizes players meet most
// (540 × 960 and 1080 × 1920): each text must fit its box and stay clear of the edges of the panel
// or button it sits on. Panels are checked at full size (notices wait scaled to 0 until they pop).

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

#include "art/fonts.h"
#include "backends/sdl/sdl_text_cache.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/text.h"

namespace testing_support {

/// Canvas units a text keeps clear of the edge of the panel or button it sits on.
constexpr float kMargin = 4;

class TextFitChecker {
  public:
    engine::SdlTextCache fonts_{nullptr, hexpop::FontPath(hexpop::FontFace::Regular),
                                hexpop::FontPath(hexpop::FontFace::Bold),
                                hexpop::FontPath(hexpop::FontFace::Display)};

    /// The measured size of `t` in canvas units when the canvas is drawn `scale` times its size.
    engine::Vec2 Measure(const engine::Text& t, engine::Rect box, float scale) {
        engine::DrawText d;
        d.text = t.text;
        d.pixelSize = t.fontSize;
        d.bold = t.bold;
        d.display = t.display;
        d.outline = t.outlineColor;
        d.outlineWidth = t.outlineWidth;
        d.wrap = t.wrap;
        d.box = {0, 0, box.width, box.height};
        d.align = t.alignment;
        const engine::TextImage* image = fonts_.Get(engine::SdlTextCache::KeyFor(d, scale));
        if (!image) return {};
        const int w = image->outlined() ? image->outlineWidth : image->width;
        const int h = image->outlined() ? image->outlineHeight : image->height;
        return {static_cast<float>(w) / scale, static_cast<float>(h) / scale};
    }

    /// The panel or button a text sits on: its nearest ancestor that draws an image smaller than
    /// the canvas (full-screen shades and canvases bound nothing).
    static const engine::RectTransform* Holder(const engine::Transform& t) {
        for (const engine::Transform* p = t.parent(); p; p = p->parent()) {
            const auto* image = p->gameObject().GetComponent<engine::Image>();
            const auto* rect = p->gameObject().GetComponent<engine::RectTransform>();
            if (!image || !rect) continue;
            const engine::Rect r = rect->canvasRect();
            if (r.width < 1070 || r.height < 1900) return rect;
        }
        return nullptr;
    }

    /// Shows every panel at full size (notices wait scaled to 0 until they pop).
    static void Unscale(engine::Transform& root) {
        root.set_localScale({1, 1, 1});
        for (engine::Transform* child : root.children()) Unscale(*child);
    }

    /// Every fault of the texts under `root`, one line each.
    void Check(engine::Transform& root, std::ostringstream& faults) {
        for (engine::Transform* child : root.children()) Check(*child, faults);
        const auto* text = root.gameObject().GetComponent<engine::Text>();
        const auto* rect = root.gameObject().GetComponent<engine::RectTransform>();
        if (!text || !rect || text->text.empty()) return;
        const engine::Rect box = rect->canvasRect();
        const std::string name = Path(root) + " \"" + text->text + "\"";
        for (const float scale : {0.5f, 1.f}) {
            const engine::Vec2 size = Measure(*text, box, scale);
            // Widths are strict; a line box a little taller than its rect still draws its ink inside.
            if (size.x > box.width + 1 || size.y > box.height * 1.1f + 1)
                faults << name << " at " << scale * 1080 << " wide: " << size.x << " x " << size.y
                       << " in a box of " << box.width << " x " << box.height << "\n";
            const engine::RectTransform* holder = Holder(root);
            // A caption under its button is not on it: only texts whose box centre lies on
            // their panel must stay inside it.
            if (!holder || !holder->canvasRect().Contains(box.center())) continue;
            // Where the text's ink lies in its box, by its alignment.
            const int a = static_cast<int>(text->alignment) % 3;
            const float left = a == 0   ? box.x
                               : a == 1 ? box.x + (box.width - size.x) / 2
                                        : box.x + box.width - size.x;
            const engine::Rect on = holder->canvasRect();
            if (left < on.x + kMargin || left + size.x > on.x + on.width - kMargin)
                faults << name << " at " << scale * 1080 << " wide: spans " << left << " to " << left + size.x
                       << ", its panel " << on.x << " to " << on.x + on.width << "\n";
        }
    }

    /// Checks every canvas of the running scene, or only those named in `only`.
    std::string CheckScene(std::initializer_list<std::string_view> only = {}) {
        std::ostringstream faults;
        for (engine::GameObject* root : engine::Engine::Current().SceneRoots()) {
            if (!root->GetComponent<engine::Canvas>()) continue;
            if (only.size() && std::find(only.begin(), only.end(), root->name()) == only.end()) continue;
            Unscale(root->transform());
            Check(root->transform(), faults);
        }
        return faults.str();
    }

  private:
    static std::string Path(const engine::Transform& t) {
        std::string path = t.gameObject().name();
        for (const engine::Transform* p = t.parent(); p; p = p->parent())
            path = p->gameObject().name() + "/" + path;
        return path;
    }
};

}  // namespace testing_support
