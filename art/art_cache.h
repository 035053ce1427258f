#pragma once
// Rendered clips and sprites kept on disk between runs, so a start-up reads what the last one
// made instead of synthesizing it again. Each entry is one file holding the hash of the recipe
// that made it (the art sources and the recipe's own steps) and a checksum of its bytes: another
// recipe's entry is made again, a damaged one too (with a log line). Without a folder, or with
// one that cannot be written, everything is made each run as before. Its lines are informational
// (the simulator keeps them off its output): a cache problem costs time, never a picture.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/sprite.h"

namespace art::cache {

/// Bumped when the layout of an entry file changes.
inline constexpr std::uint32_t kFormatVersion = 1;

/// Uses `folder` (made when missing) from now on; an empty path (the default) keeps nothing.
void SetFolder(std::filesystem::path folder);
const std::filesystem::path& Folder();

/// A hash of art/'s own sources, made at build time: changed drawing or synthesis code makes
/// every entry stale.
std::uint64_t SourceHash();

/// Reads the entry `kind`/`key` made by `recipe`: its small `meta` part, then its payload into
/// the storage `payload(size)` hands back. False when there is none, it was made by another
/// recipe, or it is damaged (logged); the storage may then hold anything.
bool Load(std::string_view kind, std::string_view key, std::uint64_t recipe, std::vector<std::byte>& meta,
          const std::function<void*(std::size_t)>& payload);
/// An entry's payload read in pieces, for what is played from the file rather than held (the music).
class EntryReader {
  public:
    EntryReader(int fd, std::uint64_t offset, std::uint64_t size) : fd_(fd), offset_(offset), size_(size) {}
    ~EntryReader();
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;
    std::uint64_t size() const { return size_; }
    /// Reads `n` bytes of the payload from `at`; false when that is past its end or the read fails.
    /// Safe from any thread (no shared file position).
    bool Read(std::uint64_t at, void* out, std::size_t n) const;
    /// Hands the file over (this reader then closes nothing).
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
    std::uint64_t offset_, size_;
};

/// Opens the entry `kind`/`key` made by `recipe` whose payload is `payloadBytes` long, checking
/// it whole once (in pieces) as Load does; null when Load would find none. A later Store renames
/// a new file over it and leaves the open one as it was.
std::unique_ptr<EntryReader> Open(std::string_view kind, std::string_view key, std::uint64_t recipe,
                                  std::uint64_t payloadBytes);
/// Writes the entry (whole or not at all: readers never see half a file).
void Store(std::string_view kind, std::string_view key, std::uint64_t recipe, std::span<const std::byte> meta,
           std::span<const std::byte> payload);

/// The sprite `name` drawn by `draw` (a Canvas), read from the cache when it holds one.
template <typename Draw>
engine::SpritePtr Sprite(const std::string& name, float pixelsPerUnit, Draw&& draw);

/// The texture named `name` made by `make`, read from the cache when it holds one; `recipe`
/// tells versions apart beyond the art sources and the name (0 when nothing else varies).
std::shared_ptr<engine::Texture> Texture(const std::string& name, std::uint64_t recipe,
                                         const std::function<std::shared_ptr<engine::Texture>()>& make);

template <typename Draw>
engine::SpritePtr Sprite(const std::string& name, float pixelsPerUnit, Draw&& draw) {
    auto texture = Texture(name, 0, [&] { return draw().ToTexture(name); });
    return engine::Sprite::FromTexture(std::move(texture), pixelsPerUnit, name);
}

}  // namespace art::cache
