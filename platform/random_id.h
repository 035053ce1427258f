#pragma once
// Identifiers that must differ between installs and sessions (install id, session id, event
// ids). They come from the OS's entropy, not from the game's seeded Random, which repeats by
// design.

#include <string>

namespace engine {

/// A random version-4 UUID in its text form ("8c1e…-…-4…").
std::string RandomUuid();

}  // namespace engine
