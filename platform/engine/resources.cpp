/*
 * Reads text assets from disk below a root folder held by the current Engine. LoadTextChecked does
 * the work: it judges the path by its spelling, then asks the file system about links, type and
 * size, and only then opens the file and reads it in chunks. Its result carries a text, a missing
 * flag or a problem. LoadText wraps it, logs a problem and returns the text alone.
 */
#include "platform/engine/resources.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace engine {
namespace Resources {

namespace fs = std::filesystem;

void SetRoot(fs::path r) { Engine::Current().set_assetsRoot(std::move(r)); }
const fs::path& root() { return Engine::Current().assetsRoot(); }

namespace {

TextLoad Problem(std::string problem) {
    TextLoad load;
    load.problem = std::move(problem);
    return load;
}

/// True when `inner` (resolved) lies inside `folder` (resolved).
bool Inside(const fs::path& inner, const fs::path& folder) {
    // Compares whole path components, so /assets2 does not count as inside /assets, as it would
    // with a string prefix test.
    auto f = folder.begin(), i = inner.begin();
    for (; f != folder.end(); ++f, ++i)
        if (i == inner.end() || *f != *i) return false;
    return true;
}

}  // namespace

TextLoad LoadTextChecked(std::string_view path) {
    fs::path relative{std::string(path)};
    if (relative.is_absolute()) return Problem("is outside the assets folder");
    for (auto& part : relative)
        if (part == "..") return Problem("is outside the assets folder");
    fs::path file = root() / relative;
    // Appends to the name instead of replacing an extension: "level.v2" becomes "level.v2.txt".
    file += ".txt";

    std::error_code ec;
    // Looks at the link itself, so a dangling link passes this first check and is reported as
    // missing further down.
    const fs::file_status link = fs::symlink_status(file, ec);
    if (!fs::exists(link)) {
        TextLoad load;
        load.missing = true;
        return load;
    }
    // A link may point at another asset, never out of the folder (its bytes would end up in an
    // error shown to the player).
    if (fs::is_symlink(link)) {
        const fs::path target = fs::weakly_canonical(file, ec);
        const fs::path folder = fs::weakly_canonical(root(), ec);
        if (ec || !Inside(target, folder)) return Problem("is a link that leads out of the assets folder");
    }
    const fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) {
        TextLoad load;
        load.missing = true;  // a dangling link
        return load;
    }
    if (!fs::is_regular_file(status)) return Problem("is not a file");
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kMaxTextBytes)
        return Problem("is " + std::to_string(size) + " bytes, more than any level needs (" +
                       std::to_string(kMaxTextBytes) + ")");

    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return Problem(std::string("cannot be opened: ") + std::strerror(errno ? errno : EIO));
    // Read at most one byte past the cap, so a file that grew since it was measured is refused too.
    std::string text;
    // If file_size failed, size is the largest uintmax_t; the min keeps the reservation at the
    // cap.
    text.reserve(static_cast<std::size_t>(std::min(size, kMaxTextBytes)));
    char chunk[64 * 1024];
    // At exactly kMaxTextBytes the loop runs once more: a read of 0 bytes means the file fits,
    // while more pushes the text over the cap.
    while (text.size() <= kMaxTextBytes) {
        const std::size_t n = std::fread(chunk, 1, sizeof chunk, in.get());
        if (n == 0) break;
        text.append(chunk, n);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(in.get()))
        return Problem(std::string("cannot be read: ") + std::strerror(errno ? errno : EIO));
    if (text.size() > kMaxTextBytes)
        return Problem("is more than " + std::to_string(kMaxTextBytes) + " bytes, more than any level needs");
    TextLoad load;
    load.text = std::move(text);
    return load;
}

std::optional<std::string> LoadText(std::string_view path) {
    TextLoad load = LoadTextChecked(path);
    if (!load.text && !load.missing)
        Debug::LogError(root().string() + "/" + std::string(path) + ".txt " + load.problem);
    return std::move(load.text);
}

}  // namespace Resources
}  // namespace engine
