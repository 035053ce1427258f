#pragma once
// A one-line progress bar on stderr: "[#####.....]  512/1135  level 512  0:41".

#include <chrono>
#include <string>

namespace levelgen {

class ProgressBar {
  public:
    ProgressBar(std::string title, int total);
    /// Moves the bar to `done` of the total, with a short note (the level just finished).
    void Update(int done, const std::string& note);
    /// Ends the line.
    void Finish();

  private:
    std::string title_;
    int total_;
    std::chrono::steady_clock::time_point start_;
    bool finished_ = false;
};

}  // namespace levelgen
