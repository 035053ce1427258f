#pragma once
// The colour-blind option: a distinct symbol drawn over each of the six colours, and over both
// halves of a two-colour bubble. The flag is stored (StoredKeys::colorblindSetting, default off).

namespace hexpop {

class BallObject;

namespace ColorBlind {

/// The stored flag.
bool IsOn();
/// While one is alive, IsOn() answers from one read of the store: a walk over every bubble of
/// the board asks once, not once a bubble. Nothing may change the flag meanwhile.
class SettingHeld {
  public:
    SettingHeld();
    ~SettingHeld();
    SettingHeld(const SettingHeld&) = delete;
    SettingHeld& operator=(const SettingHeld&) = delete;

  private:
    int outer_;
};
/// Stores the flag and redraws the symbols of every bubble in the scene.
void Set(bool on);
/// Adds, updates or hides `ball`'s symbol overlay for its colour and the stored flag.
void ApplySymbols(BallObject& ball);
/// Names of the overlay children (the second one marks a two-colour bubble's second half).
inline constexpr const char* kSymbolName = "cb-symbol";
inline constexpr const char* kSecondSymbolName = "cb-symbol-2";

}  // namespace ColorBlind
}  // namespace hexpop
