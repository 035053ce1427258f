/*
 * Takes one colour off a two-colour bubble per matching snap and recolours it while a colour
 * remains.
 */
#include "board/duo_object.h"

namespace hexpop {

void DuoObject::DoSnap(int scoreValue, int c) {
    BallObject::DoSnap(scoreValue, c);
    int other = -1;
    if (c == colorIndex1) {
        StartPopSfx(1);
        color = engine::Color::Clear();
        other = colorIndex2;
    } else if (c == colorIndex2) {
        StartPopSfx(2);
        color2 = engine::Color::Clear();
        other = colorIndex1;
    }
    --numColor;
    // Booster snaps pass −1, which leaves other unset.
    if (numColor > 0 && other >= 0) ColorGenerator(other);
}

}  // namespace hexpop
