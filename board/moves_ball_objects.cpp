/*
 * Changes the player's remaining moves when a plus or minus bubble pops. Each OnShoot floats a
 * label, adjusts the shared attempt.bulletPool and only then calls GenerateMoves, so that call
 * runs with the new pool. The label is a copy of the child found in Awake and is destroyed when
 * its tween ends.
 */
#include "board/moves_ball_objects.h"

#include <algorithm>
#include <string>

#include "hubs/game_constant.h"
#include "hubs/game_controller.h"
#include "model/main_model.h"
#include "platform/engine/game_object.h"
#include "platform/engine/text_mesh.h"
#include "platform/engine/tween.h"

namespace hexpop {

void ShowMovesLabel(BallObject& bubble, engine::GameObject* label, const char* sign) {
    engine::Transform* parent = bubble.transform().parent();
    if (!label || !parent) return;
    // The copy hangs under the bubble's parent, so it does not disappear together with the popped
    // bubble.
    engine::GameObject* copy = engine::Instantiate(*label, label->transform().position(), parent);
    if (auto* mesh = copy->GetComponent<engine::TextMesh>())
        mesh->text = sign + std::to_string(GameConstant::MOVES_AMOUNT_BALLOBJECT);
    copy->SetActive(true);
    engine::Transform& t = copy->transform();
    t.set_localScale({0, 0, 0});
    engine::Ref<engine::GameObject> ref(copy);
    auto seq = engine::DOTween::Sequence();
    seq.SetTarget(copy);
    seq.Append(engine::DOScale(t, engine::Vec3{1.5f, 1.5f, 1}, 0.5f));
    seq.Append(engine::DOLocalMoveY(t, 1.5f, 0.5f));
    if (auto* mesh = copy->GetComponent<engine::TextMesh>()) {
        engine::Ref<engine::TextMesh> m(mesh);
        // The label grows from 0 to 0.5 s and rises from 0.5 to 1.0 s. This fade is inserted at
        // 0.7 s and ends at 1.2 s, which makes it the part that sets the sequence's length.
        seq.Insert(0.7f, engine::DOTween::To([m] { return m ? m->color : engine::Color::Clear(); },
                                             [m](engine::Color c) {
                                                 if (m) m->color = c;
                                             },
                                             mesh->color.WithAlpha(0), 0.5f));
    }
    seq.OnComplete([ref] {
        if (ref) engine::Destroy(ref.get());
    });
}

void BallPlusObject::Awake() {
    BallObject::Awake();
    m_textAmmo = gameObject().FindChild("text-ammo");
}
void BallPlusObject::RemapReferences(const engine::CloneMap& map) {
    BallObject::RemapReferences(map);
    map.Remap(m_textAmmo);
}
void BallPlusObject::OnShoot(int) {
    ShowMovesLabel(*this, m_textAmmo, "+");
    MainModel::attempt.bulletPool += GameConstant::MOVES_AMOUNT_BALLOBJECT;
    GameController::GenerateMoves();
}

void BallMinusObject::Awake() {
    BallObject::Awake();
    m_textAmmo = gameObject().FindChild("text-ammo");
}
void BallMinusObject::RemapReferences(const engine::CloneMap& map) {
    BallObject::RemapReferences(map);
    map.Remap(m_textAmmo);
}
void BallMinusObject::OnShoot(int) {
    ShowMovesLabel(*this, m_textAmmo, "-");
    // The pool stops at zero: with an amount of 2, a pool of 1 becomes 0, not −1.
    MainModel::attempt.bulletPool =
        std::max(MainModel::attempt.bulletPool - GameConstant::MOVES_AMOUNT_BALLOBJECT, 0);
    GameController::GenerateMoves();
}

}  // namespace hexpop
