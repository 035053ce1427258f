#pragma once
// --geometry: where things are in the running level scene, in world units.

#include <string>

namespace hexpop::simapp {

/// One JSON object: tile size, grid origin and size, launch point, aim-fan origin, the inner faces
/// of the side walls, the ceiling's lower face, and the camera view.
std::string GeometryJson();

}  // namespace hexpop::simapp
