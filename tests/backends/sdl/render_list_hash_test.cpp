// The frame fingerprint must change whenever the picture would, or the window would show a stale frame.
#include "backends/sdl/render_list_hash.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace engine;

// Builds a small list with one quad, one text and one clip, and checks how its hash reacts. Two
// separately built lists that share a texture must hash alike, while a single edit to a fresh list
// must give a hash unlike the base. The edits find their command by its position and type, so the
// order in which the sample is filled is fixed for all of them.
RenderList SampleList(const std::shared_ptr<Texture>& texture) {
    RenderList list;
    DrawQuad quad;
    quad.texture = texture;
    quad.source = {0, 0, 4, 4};
    quad.corners[0] = {0, 0}, quad.corners[1] = {10, 0}, quad.corners[2] = {10, 10},
    quad.corners[3] = {0, 10};
    list.commands.emplace_back(quad);
    DrawText text;
    text.text = "Score";
    text.box = {0, 0, 100, 40};
    list.commands.emplace_back(text);
    list.commands.emplace_back(SetClip{{0, 0, 50, 50}});
    return list;
}

TEST(RenderListHash, EqualListsHashEqual) {
    // Shared by both lists, because the texture's identity counts: another one of the same size
    // has to change the hash.
    auto texture = std::make_shared<Texture>(4, 4);
    EXPECT_EQ(HashRenderList(SampleList(texture)), HashRenderList(SampleList(texture)));
}

TEST(RenderListHash, EveryVisibleChangeChangesTheHash) {
    auto texture = std::make_shared<Texture>(4, 4);
    // Taken before any edit, at the texture's starting version; every case is compared with it.
    const std::uint64_t base = HashRenderList(SampleList(texture));
    // std::get throws if the command at this index is of another type, so a reordered sample fails
    // loudly.
    auto quad = [](RenderList& l) -> DrawQuad& { return std::get<DrawQuad>(l.commands[0]); };
    auto text = [](RenderList& l) -> DrawText& { return std::get<DrawText>(l.commands[1]); };
    // Each entry alters one thing, so a failure names the field the hash misses. A new entry must
    // set a value that differs from the sample's, defaults included, or the hashes are rightly
    // equal.
    const std::pair<const char*, std::function<void(RenderList&)>> changes[] = {
        {"viewport", [](RenderList& l) { l.viewportWidth = 540; }},
        {"clear colour", [](RenderList& l) { l.clearColor.g = 0.5f; }},
        {"texture pixels (version)", [&](RenderList&) { ++texture->version; }},
        {"another texture",
         [](RenderList& l) { std::get<DrawQuad>(l.commands[0]).texture = std::make_shared<Texture>(4, 4); }},
        {"no texture", [&](RenderList& l) { quad(l).texture = nullptr; }},
        {"source rect", [&](RenderList& l) { quad(l).source.x = 1; }},
        {"one corner", [&](RenderList& l) { quad(l).corners[2].y = 11; }},
        {"tint alpha", [&](RenderList& l) { quad(l).tint.a = 0.5f; }},
        {"blend", [&](RenderList& l) { quad(l).blend = BlendMode::Additive; }},
        {"text", [&](RenderList& l) { text(l).text = "Scores"; }},
        {"text box", [&](RenderList& l) { text(l).box.y = 1; }},
        {"text size", [&](RenderList& l) { text(l).pixelSize = 33; }},
        {"bold", [&](RenderList& l) { text(l).bold = true; }},
        {"wrap", [&](RenderList& l) { text(l).wrap = true; }},
        {"alignment", [&](RenderList& l) { text(l).align = TextAlign::UpperLeft; }},
        {"text colour", [&](RenderList& l) { text(l).color.r = 0; }},
        {"outline", [&](RenderList& l) { text(l).outline = Color::Black(); }},
        {"outline width", [&](RenderList& l) { text(l).outlineWidth = 2; }},
        {"punch scale", [&](RenderList& l) { text(l).scale = 1.2f; }},
        {"clip", [](RenderList& l) { std::get<SetClip>(l.commands[2]).rect.height = 49; }},
        {"order", [](RenderList& l) { std::swap(l.commands[0], l.commands[1]); }},
        {"one command less", [](RenderList& l) { l.commands.pop_back(); }},
    };
    for (const auto& [what, change] : changes) {
        RenderList list = SampleList(texture);
        // The list is new for each case but the texture is shared. Without saving and restoring
        // its version, the bump would carry over and make every later case differ from the base
        // whatever its own edit did.
        const std::uint32_t version = texture->version;
        change(list);
        EXPECT_NE(HashRenderList(list), base) << what;
        texture->version = version;
    }
}

}  // namespace
