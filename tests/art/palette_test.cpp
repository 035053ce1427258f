// The play colours stay apart for every player: each pair of the six keeps a CIEDE2000 difference
// of at least 16.5 under simulated protanopia, deuteranopia and tritanopia (Machado et al. 2009,
// full severity) and 25 with normal vision, and each colour still reads as its name. The colour
// science is checked against published reference values first.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "art/palette.h"

namespace {

using Vec = std::array<double, 3>;
using Matrix = std::array<Vec, 3>;

// CIELAB coordinates: `L` runs from 0 (black) to 100 (white), while `a` and `b` are signed. The
// tests below read them in polar form, with hypot(a, b) as chroma and atan2(b, a) as hue.
struct Lab {
    double L, a, b;
};

// Undoes the sRGB transfer curve for one channel in 0..1, using the straight segment near black
// and the power curve above it. 0.5 becomes (0.555 / 1.055)^2.4, about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Machado, Oliveira and Fernandes (2009), severity 1.0, applied to linear RGB.
const Matrix kProtanopia{
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
// Each row sums to 1 within rounding, as in the other matrices, so greys and white pass through
// unchanged and only coloured light shifts.
const Matrix kDeuteranopia{
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia{
    {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
const Matrix kNormal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

/// CIELAB (D65) of an sRGB colour as seen through `vision`.
Lab Seen(art::Rgba c, const Matrix& vision) {
    // The matrices hold for linear light, so decoding has to come before the multiplication. Alpha
    // plays no part.
    const Vec lin{Linear(c.r), Linear(c.g), Linear(c.b)};
    Vec rgb{};
    // The matrices have negative entries and can leave the gamut: pure blue under protanopia gives
    // red -0.204868, which becomes 0, and pure green gives 1.052583, which becomes 1.
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(vision[i][0] * lin[0] + vision[i][1] * lin[1] + vision[i][2] * lin[2], 0.0, 1.0);
    // Linear RGB to XYZ. The rows sum to about 0.95047, 1 and 1.08883, the white point divided out
    // below, so white gives fx = fy = fz = 1 and therefore L = 100, a = b = 0.
    const double X = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double Y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double Z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        constexpr double d = 6.0 / 29;
        // The cube root is infinitely steep at 0, so a straight line replaces it below d^3, about
        // 0.00886. Both branches give 6/29 at the join, and f(0) = 4/29 makes black come out as L
        // = 0.
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
    };
    const double fx = f(X / 0.95047), fy = f(Y), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// CIEDE2000 (Sharma, Wu and Dalal 2005), kL = kC = kH = 1.
double DeltaE2000(Lab p, Lab q) {
    const double cBar = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2;
    // Stretches the `a` axis for dull colours: at chroma 0 g is 0.5, so `a` grows by half, and for
    // vivid colours g falls towards 0. Both colours share one g, taken from their mean chroma.
    const double g = 0.5 * (1 - std::sqrt(std::pow(cBar, 7) / (std::pow(cBar, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.a, a2 = (1 + g) * q.a;
    const double c1 = std::hypot(a1, p.b), c2 = std::hypot(a2, q.b);
    // Hue in 0..360 degrees. atan2 gives -180..180, so negative angles are lifted by a full turn,
    // and a neutral gets hue 0 by convention.
    auto hue = [](double b, double a) {
        if (a == 0 && b == 0) return 0.0;
        const double h = std::atan2(b, a) * 180 / std::numbers::pi;
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.b, a1), h2 = hue(q.b, a2);
    double dh = 0;
    // A neutral has no hue, so dh stays 0 when either chroma is 0. Otherwise the difference takes
    // the short way round: from 350 to 10 is -340, which becomes 20.
    if (c1 * c2 != 0) {
        dh = h2 - h1;
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    // dH turns the hue angle into a distance scaled by both chromas. It keeps the sign of dh,
    // which the rotation term at the end needs.
    const double dL = q.L - p.L, dC = c2 - c1, dH = 2 * std::sqrt(c1 * c2) * std::sin(Radians(dh) / 2);
    const double lBar = (p.L + q.L) / 2, cBarP = (c1 + c2) / 2;
    double hBar = h1 + h2;
    // The mean hue must lie on the short arc too: 350 and 20 average to (370 - 360) / 2 = 5, not
    // 185. With a neutral the plain sum stays, which is the other colour's hue because the
    // neutral's is 0.
    if (c1 * c2 != 0) {
        if (std::abs(h1 - h2) <= 180)
            hBar = (h1 + h2) / 2;
        else
            hBar = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(Radians(hBar - 30)) + 0.24 * std::cos(Radians(2 * hBar)) +
                     0.32 * std::cos(Radians(3 * hBar + 6)) - 0.20 * std::cos(Radians(4 * hBar - 63));
    // The rotation term matters only around hue 275, the blues: dTheta is 30 there and falls to
    // about 11 at hue 300.
    const double dTheta = 30 * std::exp(-std::pow((hBar - 275) / 25, 2));
    const double rC = 2 * std::sqrt(std::pow(cBarP, 7) / (std::pow(cBarP, 7) + std::pow(25.0, 7)));
    // sL is smallest, exactly 1, at mean lightness 50, so an equal lightness step counts less near
    // black or white.
    const double sL = 1 + 0.015 * std::pow(lBar - 50, 2) / std::sqrt(20 + std::pow(lBar - 50, 2));
    const double sC = 1 + 0.045 * cBarP, sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(Radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2) +
                     rT * (dC / sC) * (dH / sH));
}

TEST(ColourScienceTest, DeltaE2000MatchesThePublishedReferencePairs) {
    // From Sharma, Wu and Dalal's test data: hue-angle wrap, a neutral, the blue region's rotation.
    struct Pair {
        Lab p, q;
        double expected;
    };
    const Pair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, -0.001, 2.49}, {50, 0.0009, -2.49}, 4.8045},
        {{50, 2.49, -0.001}, {50, -2.49, 0.0011}, 7.2195},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    for (const Pair& pair : pairs) {
        EXPECT_NEAR(DeltaE2000(pair.p, pair.q), pair.expected, 1e-4);
        // Swapping the colours flips dL, dC and dH together, so a sign slip in the hue wrap would
        // show up here.
        EXPECT_NEAR(DeltaE2000(pair.q, pair.p), pair.expected, 1e-4) << "symmetric";
    }
    // sRGB white and red land where CIELAB puts them; a dichromat sees red darker and duller.
    const Lab white = Seen({1, 1, 1, 1}, kNormal), red = Seen({1, 0, 0, 1}, kNormal);
    EXPECT_NEAR(white.L, 100, 0.01);
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.05);
    EXPECT_LT(Seen({1, 0, 0, 1}, kProtanopia).L, red.L);
}

// One kind of vision to test: `matrix` points at a constant above and `floor` is the least
// difference allowed under it.
struct Vision {
    const char* name;
    const Matrix* matrix;
    double floor;
};

TEST(PaletteTest, EveryPairOfColoursStaysApartInEachKindOfVision) {
    const Vision visions[] = {{"normal", &kNormal, 25},
                              {"protanopia", &kProtanopia, 16.5},
                              {"deuteranopia", &kDeuteranopia, 16.5},
                              {"tritanopia", &kTritanopia, 16.5}};
    for (const Vision& v : visions)
        for (int i = 0; i < art::kColorCount; ++i)
            for (int j = i + 1; j < art::kColorCount; ++j) {
                // The difference is symmetric, so j starts after i and each pair is measured once
                // per kind of vision.
                const double d =
                    DeltaE2000(Seen(art::kPlayColors[i], *v.matrix), Seen(art::kPlayColors[j], *v.matrix));
                EXPECT_GE(d, v.floor)
                    << art::kColorNames[i] << " and " << art::kColorNames[j] << " under " << v.name;
            }
}

TEST(PaletteTest, EachColourStillReadsAsItsName) {
    // CIELAB hue windows (degrees), least chroma and lightness range of each name.
    struct Reads {
        const char* name;
        double hueFrom, hueTo, chroma, lightFrom, lightTo;
    };
    // The rows must follow the order of art::kColorNames; the ASSERT in the loop stops the test
    // when they don't. The loop runs to kColorCount, so a new colour needs its row here.
    const Reads reads[] = {{"blue", 255, 295, 50, 30, 60}, {"cyan", 185, 225, 30, 65, 92},
                           {"pink", 330, 365, 55, 52, 78}, {"red", 22, 42, 55, 35, 58},
                           {"orange", 48, 70, 65, 60, 80}, {"green", 125, 150, 55, 45, 75}};
    for (int i = 0; i < art::kColorCount; ++i) {
        const Reads& r = reads[i];
        ASSERT_EQ(std::string(art::kColorNames[i]), r.name);
        const Lab lab = Seen(art::kPlayColors[i], kNormal);
        double hue = std::atan2(lab.b, lab.a) * 180 / std::numbers::pi;
        // atan2 ends at 180, while the blue, cyan and pink windows reach past it. Pink's even
        // crosses 360: a hue of 3 becomes 363 and fits 330..365, and -10 becomes 350.
        if (hue < r.hueFrom) hue += 360;
        EXPECT_GE(hue, r.hueFrom) << r.name;
        EXPECT_LE(hue, r.hueTo) << r.name;
        EXPECT_GE(std::hypot(lab.a, lab.b), r.chroma) << r.name << ": vivid enough to look glossy";
        EXPECT_GE(lab.L, r.lightFrom) << r.name;
        EXPECT_LE(lab.L, r.lightTo) << r.name;
    }
}

}  // namespace
