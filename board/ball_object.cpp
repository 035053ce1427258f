/*
 * Implements what a bubble does: it turns a kind number into colour, flags and sprite, stores its
 * neighbour cells, and plays the pop, thaw and swallow effects. ColorGenerator is the centre; it
 * takes looks from the catalogue, which must be loaded by then, and hands them to SetSprite, which
 * also refreshes the colour-blind symbol. The thaw and black-hole steps walk the neighbour list,
 * whose order is the neighbour direction. Effects and score texts are copies placed under the
 * bubble's parent, so they can outlive the bubble.
 */
#include "board/ball_object.h"

#include "board/board_scene_data.h"

#include "board/assets_controller.h"
#include "board/ball_type.h"
#include "board/color_blind.h"
#include "board/duo_object.h"
#include "board/ghost_object.h"
#include "board/hex_grid_layout.h"
#include "board/morph_object.h"
#include "hubs/game_constant.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/tween.h"
#include "services/board_sound.h"

namespace hexpop {

BallObject* BallObject::Of(const engine::GameObject* go) {
    return go ? go->GetComponent<BallObject>() : nullptr;
}

namespace {
/// Pop glows linger this long before their copy is removed.
constexpr float kEffectLifetime = 2.f;
}  // namespace

const TileGrid& BallObject::tiles() const { return HexGridLayout::CurrentGrid(); }

bool BallObject::IsPhasedOutGhost() const {
    // The flag spares ordinary bubbles the cast. A flagged bubble that is not a GhostObject has no
    // phase and counts as visible.
    if (!m_isGhost) return false;
    auto* ghost = dynamic_cast<const GhostObject*>(this);
    return ghost && ghost->m_isGhosted;
}

bool BallObject::MatchesColor(engine::Color target) const {
    return ColorsEqual(color, target) || (m_isDuoObject && ColorsEqual(color2, target));
}

void BallObject::OnObjectSpawn() {
    ClearNeighborList();
    m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
    m_txtScore = gameObject().FindChild("text-value");
    m_trail = gameObject().FindChild("trail");
}

// A clone starts with the template's pointers; each is moved to the clone's own part here, or a
// new bubble would change the template's renderer and children instead of its own.
void BallObject::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_spriteRenderer);
    map.Remap(m_txtScore);
    map.Remap(m_trail);
}

void BallObject::SetSprite(const engine::SpritePtr& sprite) {
    if (m_spriteRenderer) m_spriteRenderer->sprite = sprite;
    // Every change of look follows a change of colour or kind: the symbol follows it.
    ColorBlind::ApplySymbols(*this);
}

void BallObject::SetSortingOrder(int order) {
    if (m_spriteRenderer) m_spriteRenderer->sortingOrder = order;
}

engine::SpritePtr BallObject::GetBallSprite(int index) const {
    const BallDetail* d = ConfigLoader::assets().GetBallSprite(index);
    return d ? d->sprite : nullptr;
}

// Flags are set here but never cleared, so a bubble that changes kind must drop its old flag
// first, as SnapFrozenBall does. Colour is assigned before SetSprite, because the symbol is
// refreshed inside that call.
void BallObject::ColorGenerator(int rand) {
    using engine::Random::Range;
    if (rand == 9 || rand == -1) rand = Range(0, kColorCount);
    // Kind 68, for instance, ends here with index kNoColor, while colour and flags also keep their
    // earlier values.
    if (rand > kMaxBallType || rand < kMinBallType) {  // not a kind: no colour, look unchanged
        colorIndex = kNoColor;
        return;
    }
    const AssetsController& assets = ConfigLoader::assets();
    auto spriteOf = [](const BallDetail* d) { return d ? d->sprite : nullptr; };
    if (int c = ColorFamilyIndex(rand); c >= 0) {
        colorIndex = c;
        color = kPlayColors[c];
        // The flags choose the look: colour 2 on a plus bubble shows PINK_PLUS. The tests are
        // independent, so with several flags the last one wins, and with none the colour changes
        // but the sprite does not.
        if (m_isNormalBall || m_isDuoObject) SetSprite(GetBallSprite(c));
        if (m_isPlusBall) SetSprite(spriteOf(assets.GetBallPlusObjSprite(c)));
        if (m_isMinusBall) SetSprite(spriteOf(assets.GetBallMinusObjSprite(c)));
        if (m_isPaint) SetSprite(spriteOf(assets.GetBallPaintObjSprite(c)));
        if (m_isGhost) {
            SetSprite(spriteOf(assets.GetBallGhostObjSprite(c)));
            // Kinds 42 to 47 also toggle the phase once, after the ghost sprite is in place.
            if (rand >= 42 && rand <= 47)
                if (auto* ghost = dynamic_cast<GhostObject*>(this)) ghost->TogglePhase();
        }
        return;
    }
    switch (rand) {
        case 6:
            m_isMetal = true;
            colorIndex = 6;
            color = {0, 0, 0, 1};
            SetSprite(GetBallSprite(6));
            return;
        case 7:
            m_isBlackHole = true;
            colorIndex = 7;
            color = {Range(0.5f, 0.8f), 0, 1, 1};
            SetSprite(GetBallSprite(7));
            SetSortingOrder(2);
            return;
        case 8:
            m_isFrozen = true;
            colorIndex = 8;
            color = {0, Range(0.7f, 1.f), 1, 1};
            SetSprite(GetBallSprite(8));
            return;
        case 10:
            m_isKey = true;
            colorIndex = 10;
            color = {1, Range(0.3f, 0.5f), 1, 1};
            SetSprite(GetBallSprite(10));
            return;
        case 11: {
            m_isMorph = true;
            int c = Range(0, kColorCount);
            if (auto* morph = GetComponent<MorphObject>(); morph && morph->morphColor)
                morph->morphColor->sprite = GetBallSprite(c);
            // The nested call gives the morph a real colour and index, so with c = 3 it matches as
            // red. It may also set a coloured sprite, so the morph's own sprite has to be set
            // after it.
            ColorGenerator(c);
            SetSprite(GetBallSprite(11));
            return;
        }
        case 12:
        case 13:
        case 14:
        case 15: {
            m_isRescueGirl = true;
            colorIndex = rand;
            // Random colour values that never equal a play colour: captives never match.
            static constexpr float lo[4][2] = {{0, 0.7f}, {0.5f, 1}, {0.2f, 0.5f}, {0, 0.7f}};
            static constexpr float mid[4][2] = {{0.3f, 1}, {0, 0.7f}, {0.3f, 1}, {0.5f, 0.8f}};
            // Kind 13 gives row 1: red from 0.5 to 1, green from 0 to 0.7, and blue from 0 to 1 as
            // for the others. The sprite is left alone.
            const int i = rand - 12;
            float r = Range(lo[i][0], lo[i][1]);
            float g = Range(mid[i][0], mid[i][1]);
            float b = Range(0.f, 1.f);
            color = {r, g, b, 1};
            return;
        }
        case 28:
            m_isBubbleSoap = true;
            colorIndex = 28;
            color = {Range(0.5f, 0.8f), Range(0.3f, 0.5f), Range(0.3f, 1.f), 1};
            // The argument is a catalogue id, not a kind: soap is kind 28 but id 12, and the cloud
            // is kind 48 but id 14.
            SetSprite(GetBallSprite(12));
            return;
        case 35:
        case 51:
        case 52:
            m_isWood = true;
            colorIndex = rand;
            return;
        case 48:
            m_isCloudFloating = true;
            colorIndex = 48;
            color = {Range(0.5f, 0.8f), Range(0.3f, 0.5f), Range(0.3f, 1.f), 1};
            SetSprite(GetBallSprite(14));
            return;
        case 49:
        case 50:
            colorIndex = rand;
            SetSortingOrder(2);
            return;
        default:
            break;
    }
    if (rand >= kFirstDuo && rand <= kLastDuo) {
        // Kind 53 reads pair 0 and kind 67 reads pair 14, so the table must keep the order of the
        // kinds.
        const DuoColors duo = kDuoColors[rand - kFirstDuo];
        color = kPlayColors[duo.first];
        color2 = kPlayColors[duo.second];
        colorIndex = rand;
        auto* duoObject = GetComponent<DuoObject>();
        // A bubble that already has this part keeps it, so calling again only rewrites its
        // indices.
        if (!duoObject) duoObject = gameObject().AddComponent<DuoObject>();
        m_isDuoObject = duoObject->m_isDuoObject = true;
        duoObject->colorIndex1 = duo.first;
        duoObject->colorIndex2 = duo.second;
        const BallDetail* d = assets.GetDuoBallSprite(rand);
        SetSprite(d ? d->sprite : nullptr);
    }
}

void BallObject::ShowScoreText(int scoreValue) {
    if (!m_txtScore || !transform().parent()) return;
    engine::Transform* parent = transform().parent();
    engine::Vec3 at = m_txtScore->transform().position();
    // Falling bubbles end by the launcher: their scores show above it, spread so they do not stack.
    if (at.y < BoardSceneData::kScoreTextFloorY)
        at = {at.x, BoardSceneData::kScoreTextFloorY + engine::Random::cosmetic().Range(0.f, 1.2f), at.z};
    engine::GameObject* text = engine::Instantiate(*m_txtScore, at, parent);
    text->set_name("score-text");
    auto* mesh = text->GetComponent<engine::TextMesh>();
    if (mesh) mesh->text = std::to_string(scoreValue);
    text->SetActive(true);
    engine::Transform& t = text->transform();
    engine::DOKill(t);
    const float delay = engine::Random::Range(0.f, 0.2f);
    // The text can be destroyed while its tweens wait or run, so the callbacks hold a Ref and test
    // it instead of keeping a raw pointer.
    engine::Ref<engine::GameObject> ref(text);
    // After a wait of 0 to 0.2 s the punch takes 0.2 s and the rise 0.6 s, so a text lasts about 1
    // s at most. The fade starts 0.35 s into the rise and takes 0.25 s, so both end together.
    engine::DOPunchScale(t, {0.4f, 0.4f, 0}, 0.2f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([ref] {
            engine::GameObject* g = ref.get();
            if (!g) return;
            engine::DOMoveY(g->transform(), g->transform().position().y + BoardSceneData::kScoreTextRise,
                            0.6f)
                .SetEase(engine::Ease::OutSine)
                .OnComplete([ref] {
                    if (ref) engine::Destroy(ref.get());
                });
            if (auto* m = g->GetComponent<engine::TextMesh>()) {
                engine::Ref<engine::TextMesh> mref(m);
                // Readable for most of the rise, then gone (the outline fades with the fill).
                engine::DOTween::To([mref] { return mref ? mref->color : engine::Color::Clear(); },
                                    [mref](engine::Color c) {
                                        if (mref) mref->color = c;
                                    },
                                    m->color.WithAlpha(0), 0.25f)
                    .SetDelay(0.35f)
                    .SetTarget(g);
            }
        });
}

void BallObject::DoSnap(int scoreValue, int bulletColorIndex) {
    (void)bulletColorIndex;
    // The popped flag must be set before this call, or no score appears. This base version ignores
    // the bullet's colour.
    if (m_popped) ShowScoreText(scoreValue);
}

void BallObject::OnTrailActive(bool active) {
    if (m_trail) m_trail->SetActive(active);
}

void BallObject::TryDestroy() { engine::Destroy(&gameObject()); }

void BallObject::SetNeighborList(int index, TilePtr tile) {
    // While the list is short the index is ignored: with two entries, a tile for index 5 lands at
    // position 2. Callers must therefore add tiles in direction order 0 to 5, because
    // NeighbourBall reads the position as the direction.
    if (m_neighborList.size() < 6)
        m_neighborList.push_back(std::move(tile));
    else if (index >= 0 && index < 6)
        m_neighborList[index] = std::move(tile);
    else
        return;
    // Every writer of the list needs both steps, forgetting the stored verdict and moving the
    // shared version, or the cell index would go on using an old answer. A refused index returns
    // earlier, as nothing changed.
    listCheckedAt_ = nullptr;
    ++neighbourListsVersion_;
}

void BallObject::ClearNeighborList() {
    m_neighborList.clear();
    listCheckedAt_ = nullptr;
    ++neighbourListsVersion_;
}

void BallObject::set_neighborList(std::vector<TilePtr> list) {
    m_neighborList = std::move(list);
    listCheckedAt_ = nullptr;
    ++neighbourListsVersion_;
}

BallObject* BallObject::NeighbourBall(int direction) const {
    // Checks against the actual length, since a list that is cleared or partly filled has fewer
    // than six entries.
    if (direction < 0 || direction >= static_cast<int>(m_neighborList.size())) return nullptr;
    const TilePtr& t = m_neighborList[direction];
    return t ? t->GetBallObj() : nullptr;
}

engine::GameObject* BallObject::SpawnEffect(const char* name, const engine::Color* tint) {
    engine::GameObject* effect = gameObject().FindChild(name);
    if (!effect) return nullptr;
    engine::Transform* parent = transform().parent();
    engine::GameObject* copy = engine::Instantiate(*effect, transform().position(), parent);
    // The burst leaves as the copy wakes: tint it before that, or the particles keep the template's white.
    if (tint)
        for (auto* ps : copy->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->startColor = *tint;
    copy->SetActive(true);
    engine::Destroy(copy, kEffectLifetime);
    return copy;
}

void BallObject::StartPopSfx(int index) {
    // Index 0 looks for the child Glow, 1 for Glow1 and 2 for Glow2; only index 2 takes the second
    // colour.
    const std::string name = index == 0 ? "Glow" : "Glow" + std::to_string(index);
    const engine::Color start = index == 2 ? color2 : color;
    SpawnEffect(name.c_str(), &start);
}

void BallObject::StartPopSfxWithColor(engine::Color startColor) { SpawnEffect("Glow", &startColor); }

void BallObject::StartPopBubbleSfx() { SpawnEffect("effect_bubble"); }
void BallObject::StartPopCloudSfx() { SpawnEffect("GlowCloud"); }

void BallObject::SnapFrozenBall(int snapObjIndex) {
    if (colorIndex == kNoColor) return;
    for (const TilePtr& tile : m_neighborList) {
        BallObject* ice = tile ? tile->GetBallObj() : nullptr;
        if (!ice || !ice->m_isFrozen) continue;
        BoardSound::Play(GameConstant::AUDIO_BUBBLE_FROZEN);
        ice->SpawnEffect("GlowFrozen");
        if (engine::GameObject* sfx = ice->gameObject().FindChild("sfx")) engine::Destroy(sfx);
        // Dropped before ColorGenerator, which never clears it; left set, the thawed bubble would
        // still count as an obstacle.
        ice->m_isFrozen = false;
        ice->ColorGenerator(snapObjIndex);
        // Thawed ice is an ordinary bubble of that colour from now on, and looks it.
        if (ice->colorIndex >= 0 && ice->colorIndex < kColorCount) {
            // ColorGenerator shows a plain colour only on bubbles already flagged normal or
            // two-colour, so the flag and the sprite are set here. An index outside 0–5, such as 6
            // for metal, skips this step.
            ice->m_isNormalBall = true;
            ice->SetSprite(GetBallSprite(ice->colorIndex));
        }
    }
}

void BallObject::SnapBlackHoleBall() {
    BallObject* hole = nullptr;
    for (const TilePtr& tile : m_neighborList) {
        BallObject* b = tile ? tile->GetBallObj() : nullptr;
        if (b && b->m_isBlackHole && !b->m_removed) hole = b;
    }
    if (!hole) return;
    // Marked at once, although the object lives on for the 0.3 s of the move, so IsRemoved already
    // reports it as gone.
    m_removed = true;
    engine::Transform& t = transform();
    // Ends tweens still running on the transform, which would otherwise work against the move and
    // the shrinking.
    engine::DOKill(t);
    engine::Ref<engine::GameObject> self(&gameObject());
    engine::DOMove(t, hole->transform().position(), 0.3f).SetEase(engine::Ease::OutCirc).OnComplete([self] {
        if (self) engine::Destroy(self.get());
    });
    engine::DOScale(t, 0.2f, 0.3f).SetEase(engine::Ease::OutCirc);
}

}  // namespace hexpop
