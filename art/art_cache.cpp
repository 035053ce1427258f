/*
 * Keeps rendered art on disk, one file per entry: a fixed header, a small meta part, then the
 * payload. Texture tries Load first, and on a miss makes the picture and passes it to Store. Load
 * reads an entry whole into the caller's storage, while Open verifies it and returns a reader for
 * pieces. Both pass the header through Usable and compare a checksum, and Damaged deletes what
 * fails. They share one State, so SetFolder has to run before the first lookup that should find
 * anything.
 */
#include "art/art_cache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/engine/log.h"

namespace art::cache {

namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic{'H', 'X', 'P', 'C', 'A', 'C', 'H', 'E'};

// Written and read as raw memory, so field order and widths are the file format: 8 + 4 + 4 + 4 × 8
// = 48 bytes, in the machine's own byte order. A change here needs a new kFormatVersion.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t reserved;
    std::uint64_t recipe;
    std::uint64_t metaBytes;
    std::uint64_t payloadBytes;
    std::uint64_t checksum;
};

struct State {
    fs::path folder;
    bool broken = false;  ///< the folder could not be written: keep nothing this run
};

// Function-local, so the state exists from the first call, even one made during static
// initialization.
State& Current() {
    static State state;
    return state;
}

/// Four interleaved FNV-style lanes over 8-byte words: a megabyte costs well under a millisecond.
class Checksum {
  public:
    // How the data is split between calls matters: a tail shorter than 32 bytes goes byte by byte
    // into lane 0. 40 bytes in one call make one block and an 8-byte tail; the same bytes as 8
    // then 32 give another sum. So only the last piece of a run may have a length that is not a
    // multiple of 32.
    void Add(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 32 <= n; i += 32)
            for (int l = 0; l < 4; ++l) {
                std::uint64_t w;
                // Copied rather than cast, because the data need not be aligned for 8-byte reads.
                std::memcpy(&w, p + i + 8 * l, 8);
                lane_[l] = (lane_[l] ^ w) * kPrime;
            }
        for (; i < n; ++i) lane_[0] = (lane_[0] ^ p[i]) * kPrime;
        length_ += n;
    }
    std::uint64_t Value() const {
        std::uint64_t h = length_;
        for (std::uint64_t l : lane_) h = (h ^ l) * kPrime;
        return h;
    }

  private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::array<std::uint64_t, 4> lane_{14695981039346656037ull, 1, 2, 3};
    std::uint64_t length_ = 0;
};

/// Keys become file names: anything but letters, digits, '-' and '_' turns into '_'.
std::string FileName(std::string_view key) {
    // Keys have to differ in more than the replaced characters: "a b" and "a.b" both become
    // a_b.bin.
    std::string name(key);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    return name + ".bin";
}

// Only the key is cleaned; the kind is used as it stands as a subfolder, so it should be a plain
// word such as "sprites".
fs::path EntryPath(std::string_view kind, std::string_view key) {
    return Current().folder / std::string(kind) / FileName(key);
}

// Only logs and deletes; making the entry again is left to the caller, who sees a miss. A failed
// delete is ignored, since a later Store renames over the file anyway.
void Damaged(const fs::path& path, const std::string& why) {
    engine::Debug::Log("art cache: " + path.string() + " is damaged (" + why + "); made again");
    std::error_code ec;
    fs::remove(path, ec);
}

/// Whether an entry's header, in a file of `fileSize` bytes, is one to read. An entry of another
/// format or recipe is not damage (the game changed since it was made); a wrong magic or length is.
bool Usable(const Header& h, std::uint64_t recipe, std::uint64_t fileSize, const fs::path& path) {
    if (h.magic != kMagic) {
        Damaged(path, "not a cache entry");
        return false;
    }
    // Silent, and the stale file stays until the next Store replaces it.
    if (h.version != kFormatVersion || h.recipe != recipe) return false;
    // The 1 MiB limit on meta bounds the buffers that Load and Open size from this field. A 128 ×
    // 128 sprite has 48 + 8 + 65536 = 65592 bytes.
    if (h.metaBytes > (1u << 20) || fileSize != sizeof h + h.metaBytes + h.payloadBytes) {
        Damaged(path, "wrong length");
        return false;
    }
    return true;
}

}  // namespace

// Also clears the broken flag, so a new folder gets a fresh try after an earlier one failed.
void SetFolder(fs::path folder) { Current() = {std::move(folder), false}; }

const fs::path& Folder() { return Current().folder; }

bool Load(std::string_view kind, std::string_view key, std::uint64_t recipe, std::vector<std::byte>& meta,
          const std::function<void*(std::size_t)>& payload) {
    if (Current().folder.empty() || Current().broken) return false;
    const fs::path path = EntryPath(kind, key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) {
        Damaged(path, "short header");
        return false;
    }
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (!Usable(h, recipe, ec ? 0 : size, path)) return false;
    meta.resize(h.metaBytes);
    if (!in.read(reinterpret_cast<char*>(meta.data()), static_cast<std::streamsize>(meta.size()))) {
        Damaged(path, "short read");
        return false;
    }
    // Called only once meta is filled, so the callback can check the size against it. Null means
    // refused and deletes the entry, so even an empty payload needs a non-null pointer.
    void* out = payload(h.payloadBytes);
    if (!out) {
        Damaged(path, "unexpected contents");
        return false;
    }
    if (!in.read(static_cast<char*>(out), static_cast<std::streamsize>(h.payloadBytes))) {
        Damaged(path, "short read");
        return false;
    }
    // Meta and payload are added in two calls, as Store does, because the tail of each is summed
    // apart. The check comes after the caller's storage was written, so a false result can leave
    // bad bytes there.
    Checksum sum;
    sum.Add(meta.data(), meta.size());
    sum.Add(out, h.payloadBytes);
    if (sum.Value() != h.checksum) {
        Damaged(path, "checksum");
        return false;
    }
    return true;
}

EntryReader::~EntryReader() {
    if (fd_ >= 0) ::close(fd_);
}

bool EntryReader::Read(std::uint64_t at, void* out, std::size_t n) const {
    // Compared by subtraction because at + n could wrap. With size 100 and at 90, n = 20 is
    // refused since only 10 bytes remain.
    if (at > size_ || n > size_ - at) return false;
    auto* p = static_cast<char*>(out);
    while (n > 0) {
        // pread may return fewer bytes than asked, hence the loop; 0 means the file ended early
        // and counts as failure.
        const ssize_t got = ::pread(fd_, p, n, static_cast<off_t>(offset_ + at));
        if (got <= 0) return false;
        p += got, at += static_cast<std::uint64_t>(got), n -= static_cast<std::size_t>(got);
    }
    return true;
}

std::unique_ptr<EntryReader> Open(std::string_view kind, std::string_view key, std::uint64_t recipe,
                                  std::uint64_t payloadBytes) {
    if (Current().folder.empty() || Current().broken) return nullptr;
    const fs::path path = EntryPath(kind, key);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    // The whole file as a reader first, so every way out closes it.
    struct stat st {};
    const bool sized = ::fstat(fd, &st) == 0;
    // If fstat fails the size is 0, so the header read below is refused.
    auto file = std::make_unique<EntryReader>(fd, 0, sized ? static_cast<std::uint64_t>(st.st_size) : 0);
    Header h{};
    if (!file->Read(0, &h, sizeof h)) {
        Damaged(path, "short header");
        return nullptr;
    }
    if (!Usable(h, recipe, file->size(), path)) return nullptr;
    if (h.payloadBytes != payloadBytes) {
        Damaged(path, "unexpected contents");
        return nullptr;
    }
    // The checksum as Load sums it: the meta part, then the payload in pieces of a multiple of
    // the checksum's 32-byte block, which sum as the payload would whole.
    Checksum sum;
    // Serves for the meta part and then for each payload piece, so it must hold the larger of the
    // two.
    std::vector<char> piece(std::max<std::size_t>(h.metaBytes, 65536));
    if (!file->Read(sizeof h, piece.data(), h.metaBytes)) {
        Damaged(path, "short read");
        return nullptr;
    }
    sum.Add(piece.data(), h.metaBytes);
    const std::uint64_t start = sizeof h + h.metaBytes;
    // 65536 is 2048 blocks of 32, so only the last piece can have a tail: 150000 bytes go as
    // 65536, 65536 and 18928.
    for (std::uint64_t at = 0; at < h.payloadBytes; at += 65536) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(65536, h.payloadBytes - at));
        if (!file->Read(start + at, piece.data(), n)) {
            Damaged(path, "short read");
            return nullptr;
        }
        sum.Add(piece.data(), n);
    }
    if (sum.Value() != h.checksum) {
        Damaged(path, "checksum");
        return nullptr;
    }
    // Release leaves the first reader with nothing to close, so the file stays open in the new
    // one, whose position 0 is the first payload byte.
    return std::make_unique<EntryReader>(file->Release(), start, h.payloadBytes);
}

void Store(std::string_view kind, std::string_view key, std::uint64_t recipe, std::span<const std::byte> meta,
           std::span<const std::byte> payload) {
    State& state = Current();
    if (state.folder.empty() || state.broken) return;
    const fs::path path = EntryPath(kind, key);
    // One failed write turns off Load and Open as well as Store until SetFolder is called again.
    auto fail = [&](const std::string& why) {
        engine::Debug::Log("art cache: cannot write " + path.string() + " (" + why +
                           "); running without a cache");
        state.broken = true;
    };
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) return fail(ec.message());
    Header h{kMagic, kFormatVersion, 0, recipe, meta.size(), payload.size(), 0};
    Checksum sum;
    sum.Add(meta.data(), meta.size());
    sum.Add(payload.data(), payload.size());
    h.checksum = sum.Value();
    // Written beside the entry and renamed over it, so another copy of the game reading it at
    // the same moment sees the old file or the new one, never a part.
    const fs::path temp = path.string() + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(meta.data()), static_cast<std::streamsize>(meta.size()));
        out.write(reinterpret_cast<const char*>(payload.data()),
                  static_cast<std::streamsize>(payload.size()));
        // Closed before the test because buffered bytes may reach the disk only now; the stream's
        // state then covers the writes and the close.
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            return fail("write failed");
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        fail("rename failed");
    }
}

std::shared_ptr<engine::Texture> Texture(const std::string& name, std::uint64_t recipe,
                                         const std::function<std::shared_ptr<engine::Texture>()>& make) {
    // Mixes both reasons for redrawing into one number; recipe 0 leaves just the source hash.
    const std::uint64_t key = SourceHash() ^ (recipe * 0x9E3779B97F4A7C15ull);
    std::vector<std::byte> meta;
    std::shared_ptr<engine::Texture> texture;
    const bool hit = Load("sprites", name, key, meta, [&](std::size_t bytes) -> void* {
        std::int32_t wh[2];
        if (meta.size() != sizeof wh) return nullptr;
        std::memcpy(wh, meta.data(), sizeof wh);
        // The division of the payload into pixels must be exact before anything is allocated: 128
        // × 128 × 4 = 65536 bytes. The cast comes first so the product is worked out in size_t.
        if (wh[0] <= 0 || wh[1] <= 0 || static_cast<std::size_t>(wh[0]) * wh[1] * 4 != bytes) return nullptr;
        texture = std::make_shared<engine::Texture>(wh[0], wh[1], name);
        return texture->rgba.data();
    });
    if (hit && texture) return texture;
    // Also replaces a texture that a failed Load left partly filled. make must not return null, as
    // its size is read next.
    texture = make();
    const std::int32_t wh[2] = {texture->width, texture->height};
    Store("sprites", name, key, std::as_bytes(std::span(wh)), std::as_bytes(std::span(texture->rgba)));
    return texture;
}

}  // namespace art::cache
