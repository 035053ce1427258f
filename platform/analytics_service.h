#pragma once
// What the game needs of an analytics service: log an event by name, bare or with typed
// parameters. app/ chooses the service; without one nothing is sent.
//
// Threading: the game calls a service on the main thread only; Poll() runs once per frame so a
// service can hand results from its own threads back there.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// One named value of an event: an integer, a floating-point number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// The standard names of an ad impression and its parameters.
namespace AnalyticsNames {
inline constexpr std::string_view kAdImpression = "ad_impression";
inline constexpr std::string_view kAdPlatform = "ad_platform";
inline constexpr std::string_view kAdSource = "ad_source";
inline constexpr std::string_view kAdUnitName = "ad_unit_name";
inline constexpr std::string_view kAdFormat = "ad_format";
inline constexpr std::string_view kCurrency = "currency";
inline constexpr std::string_view kValue = "value";
}  // namespace AnalyticsNames

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    /// The player's choice: off stops collecting and deletes what has not been sent yet.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// The random id of this installation (the only identifier a service may send).
    virtual void SetInstallId(const std::string& id) = 0;
    /// Once per frame on the main thread.
    virtual void Poll() {}
};

namespace AnalyticsServices {
/// Replaces the service the game reports to (null: none, events are dropped when sent).
void SetService(std::shared_ptr<AnalyticsService> service);
AnalyticsService* Current();
}  // namespace AnalyticsServices

}  // namespace engine
