#pragma once
// The four booster bubbles together (bomb, rainbow, lightning, beam).

#include "board/beam_object.h"
#include "board/bomb_object.h"
#include "board/lightning_object.h"
#include "board/rainbow_object.h"
