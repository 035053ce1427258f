#include "launcher/praise.h"

#include <algorithm>
#include <cctype>

#include "launcher/launcher_scene_data.h"

namespace hexpop {

std::string PraiseCaption(const std::string& word) {
    std::string out = word;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

engine::Vec3 PraiseSpot(engine::Vec3 at, const std::string& caption, float characterSize, float topY,
                        float halfWidth) {
    using namespace launcher_scene;
    // Box estimates like the renderer's: a bold glyph ~0.65 of its height wide, lines 1.2 high.
    const float width = static_cast<float>(caption.size()) * characterSize * 0.65f + characterSize;
    const float height = characterSize * 1.2f;
    // The punch doubles the word about its centre at the start; the rise then lifts it at scale 1.
    const float highest = std::min(topY - height, topY - kPraiseRise - height / 2);
    at.y = std::min(at.y, highest);
    const float side = std::max(0.f, halfWidth - width / 2);
    at.x = std::clamp(at.x, -side, side);
    return at;
}

}  // namespace hexpop
