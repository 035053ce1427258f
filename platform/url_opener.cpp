/*
 * Passes an address to the current opener, or fails with an error when there is none, and
 * separately judges whether a string is a plain https address.
 */
#include "platform/url_opener.h"

#include <string_view>

namespace engine {

namespace UrlOpeners {
namespace {
std::shared_ptr<UrlOpener>& Slot() {
    static std::shared_ptr<UrlOpener> opener;
    return opener;
}
}  // namespace
void SetService(std::shared_ptr<UrlOpener> opener) { Slot() = std::move(opener); }
UrlOpener* Current() { return Slot().get(); }
}  // namespace UrlOpeners

bool OpenURL(const std::string& url, std::string& error) {
    UrlOpener* opener = UrlOpeners::Current();
    if (!opener) {
        error = "NoUrlOpener";
        return false;
    }
    return opener->Open(url, error);
}

bool IsWebPageAddress(const std::string& url) {
    constexpr std::string_view kScheme = "https://";
    constexpr std::size_t kLongest = 2048;
    if (url.size() > kLongest || url.size() <= kScheme.size() || url.compare(0, kScheme.size(), kScheme) != 0)
        return false;
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch >= 0x7f || ch == '"' || ch == '\'' || ch == '\\' || ch == '`') return false;
    // The host: up to the first '/', '?' or '#', without a user part and not empty.
    const std::string_view rest = std::string_view(url).substr(kScheme.size());
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return !host.empty() && host.find('@') == std::string_view::npos && host.front() != ':' &&
           host.front() != '.';
}

}  // namespace engine
