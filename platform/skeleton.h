#pragma once
// The skeletal animation kind of the platform: named animations on tracks with callbacks
// (SkeletonAnimation). The runtime behind it is a timing stand-in that draws nothing.

#include "platform/engine/skeleton_animation.h"
