/*
 * Maps the plan's enum values to short display names. Each function returns a string literal, so
 * the pointer stays valid for the whole run and must not be freed. The switches have no default
 * case, which lets compilers that check enum switches warn when a new value has no name.
 */
#include "content/level_plan.h"

namespace hexpop::content {

const char* FeatureName(Feature f) {
    switch (f) {
        case Feature::Metal:
            return "metal";
        case Feature::Ice:
            return "ice";
        case Feature::Plus:
            return "plus";
        case Feature::Wood:
            return "wood";
        case Feature::Minus:
            return "minus";
        case Feature::Key:
            return "key";
        case Feature::Soap:
            return "soap";
        case Feature::Paint:
            return "paint";
        case Feature::Duo:
            return "two-colour";
        case Feature::Ghost:
            return "ghost";
        case Feature::Cloud:
            return "cloud";
        case Feature::BlackHole:
            return "black hole";
        case Feature::Morph:
            return "morph";
        case Feature::Captive:
            return "captive";
        case Feature::SwitchHole:
            return "switching black hole";
        case Feature::Random:
            return "random colour";
    }
    // Reached only by a value that has no case above, such as an integer cast to the enum.
    return "?";
}

// Several names describe the look of the board and differ from the enumerator, as with "hanging
// clusters" for Chandelier, so text cannot be matched to the enum by spelling.
const char* ShapeName(Shape s) {
    switch (s) {
        case Shape::Wide:
            return "wide";
        case Shape::Pyramid:
            return "pyramid";
        case Shape::Funnel:
            return "funnel";
        case Shape::Chandelier:
            return "hanging clusters";
        case Shape::MetalWall:
            return "metal wall";
        case Shape::Pockets:
            return "bank-shot pockets";
        case Shape::Diamond:
            return "diamond";
        case Shape::Stripes:
            return "stripes";
        case Shape::Columns:
            return "columns";
        case Shape::Swap:
            return "swap band";
    }
    return "?";
}

const char* IntentName(Intent i) {
    switch (i) {
        case Intent::Plain:
            // A plain level has no label, so callers must cope with an empty string.
            return "";
        case Intent::WideEasy:
            return "first level";
        case Intent::SwapHelps:
            return "swap tutorial";
        case Intent::DropCharge:
            return "bomb charge";
        case Intent::BankShots:
            return "wall bounces";
        case Intent::ComboSeven:
            return "combo of 7";
        case Intent::RainbowBoard:
            return "rainbow";
        case Intent::LightningBoard:
            return "lightning";
        case Intent::Introduction:
            return "new kind";
        case Intent::Relief:
            return "relief";
        case Intent::Hard:
            return "hard";
    }
    // Unlike the other two functions, an unknown value gives an empty string here and cannot be
    // told from Plain.
    return "";
}

}  // namespace hexpop::content
