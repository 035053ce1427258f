#include "board/soap_cloud_objects.h"

namespace hexpop {

void FloatNeighbours(const BallObject& bubble) {
    for (const TilePtr& tile : bubble.GetNeighborList()) {
        BallObject* n = tile ? tile->GetBallObj() : nullptr;
        // Bubbles already leaving (popped or falling) are not pushed off a second time.
        if (n && !n->m_removed) n->m_floated = true;
    }
}

}  // namespace hexpop
