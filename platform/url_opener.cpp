#include "platform/url_opener.h"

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

}  // namespace engine
