#pragma once
// Marker components of the ice and metal templates (no behaviour of their own).

#include "platform/engine/component.h"

namespace hexpop {

class FrozenObject : public engine::Cloneable<FrozenObject> {};
class MetalObject : public engine::Cloneable<MetalObject> {};

}  // namespace hexpop
