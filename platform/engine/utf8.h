#pragma once
// UTF-8 checks for text that comes from outside (level files, logs, JSON the tools print).

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

/// The length (1–4) of the well-formed UTF-8 character at `text[at]`, or 0 when the bytes there
/// are not one (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
std::size_t CharLength(std::string_view text, std::size_t at);

/// At most `maxBytes` of `text`, never ending inside a character.
std::string_view Prefix(std::string_view text, std::size_t maxBytes);

/// `text` with every byte that is not part of a well-formed character replaced by U+FFFD.
std::string Repaired(std::string_view text);

}  // namespace engine::Utf8
