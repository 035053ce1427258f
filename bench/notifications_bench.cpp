// The daily reminder's cost per frame: the notification manager ticks the kept schedule with the
// wall clock every frame, for the whole run.

#include <benchmark/benchmark.h>

#include <memory>

#include "backends/headless/recording_notifications.h"

namespace {

void BM_NotificationTickPerFrame(benchmark::State& state) {
    engine::RecordingNotificationService service(nullptr);
    engine::RepeatingNotification daily;
    daily.id = 1000;
    daily.firstFireTime = 1798912800;  // 18:00
    daily.repeatSeconds = 86400;
    service.SendRepeating(daily);
    double now = 1798912800 - 3600;  // an hour before it fires; each tick a 60 Hz frame later
    for (auto _ : state) {
        service.Update(now);
        now += 1.0 / 60;
    }
    benchmark::DoNotOptimize(service.shown.size());
}
BENCHMARK(BM_NotificationTickPerFrame);

}  // namespace
