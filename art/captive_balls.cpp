// The four captives: small creature faces (a cat, a panda, a frog, a chick) inside glass bubbles.

#include "art/ball_kinds.h"
#include "art/ball_painter.h"

namespace art::kinds {

namespace {
// The face coordinates below are written for this size and mirror about x = 64: the cat's left ear
// tip at x = 40 pairs with the right one at 128 - 40 = 88. Changing the size alone would leave the
// faces off centre.
constexpr int kSize = 128;
const Ball kBall{};
const Rgba kInk{0.1f, 0.08f, 0.12f, 1};

// The white glint sits up and to the left of the pupil's centre. Its far edge is about 0.5r +
// 0.38r = 0.88r away, so it stays inside the pupil at any radius.
void Eyes(Canvas& cv, P left, P right, float r) {
    for (P e : {left, right}) {
        cv.FillSolid([&](P p) { return Circle(p, e, r); }, kInk);
        cv.FillSolid([&](P p) { return Circle(p, e + P{-r * 0.35f, -r * 0.35f}, r * 0.38f); }, {1, 1, 1, 1});
    }
}

// Fills a shape with a dark outline and a soft top-lit gradient.
template <typename Sdf>
void Part(Canvas& cv, Sdf&& sdf, Rgba light, Rgba dark, float top, float bottom) {
    // Subtracting 2 from the distance grows the shape by two pixels. This larger copy goes down
    // first; the gradient fill then covers its middle and leaves a rim as the outline.
    cv.FillSolid([&](P p) { return sdf(p) - 2; }, WithAlpha(Scale(dark, 0.45f), 1));
    cv.Fill(sdf, [&](P p) { return Mix(light, dark, Smooth(top, bottom, p.y)); });
}

void Smile(Canvas& cv, P c, float r, float width) {
    // The second term is negative below y = c.y + 0.2r, so the intersection keeps just the lower
    // arc of the ring. For the frog (centre y 70, radius 18) that is the part below y = 73.6.
    cv.FillSolid([&](P p) { return Intersect(Ring(p, c, r, width), c.y + r * 0.2f - p.y); }, kInk);
}

void Cat(Canvas& cv) {
    Rgba fur{1, 0.7f, 0.35f, 1}, shade{0.88f, 0.48f, 0.16f, 1};
    auto earL = std::vector<P>{{34, 52}, {40, 22}, {58, 40}};
    auto earR = std::vector<P>{{94, 52}, {88, 22}, {70, 40}};
    Part(
        cv,
        [&](P p) {
            // Head and ears form one union, so the outline runs around the whole silhouette and no
            // seam shows where an ear meets the head.
            return Union(Ellipse(p, {64, 66}, 32, 28), Union(Polygon(p, earL), Polygon(p, earR)));
        },
        fur, shade, 30, 96);
    auto innerL = std::vector<P>{{40, 44}, {42, 30}, {52, 40}};
    auto innerR = std::vector<P>{{88, 44}, {86, 30}, {76, 40}};
    cv.FillSolid([&](P p) { return Union(Polygon(p, innerL), Polygon(p, innerR)); }, {1, 0.62f, 0.7f, 1});
    cv.FillSolid([](P p) { return Ellipse(p, {64, 80}, 14, 10); }, {1, 0.93f, 0.85f, 1});
    Eyes(cv, {51, 62}, {77, 62}, 5.5f);
    auto nose = std::vector<P>{{59, 73}, {69, 73}, {64, 78}};
    cv.FillSolid([&](P p) { return Polygon(p, nose); }, {0.95f, 0.4f, 0.5f, 1});
    std::vector<std::vector<P>> whiskers{
        {{24, 70}, {44, 74}}, {{26, 80}, {45, 78}}, {{104, 70}, {84, 74}}, {{102, 80}, {83, 78}}};
    cv.FillSolid(
        [&](P p) {
            // Starts far above any distance on the canvas, so the first whisker replaces it. The
            // minimum is the distance to the nearest whisker, and taking off 0.8 turns the lines
            // into strokes 1.6 pixels wide.
            float d = 1e9f;
            for (auto& w : whiskers) d = std::min(d, Polyline(p, w));
            return d - 0.8f;
        },
        WithAlpha(kInk, 0.8f));
}

void Panda(Canvas& cv) {
    Rgba ink{0.16f, 0.15f, 0.2f, 1};
    // The ears come before the head so that its outline and fill cover their lower edges.
    for (P ear : {P{38, 38}, P{90, 38}})
        Part(
            cv, [&](P p) { return Circle(p, ear, 12); }, ink, Scale(ink, 0.7f), 26, 50);
    Part(
        cv,
        [](P p) {
            return Ellipse(p, {64, 68}, 33, 29);
        },
        {1, 1, 1, 1}, {0.82f, 0.84f, 0.9f, 1}, 40, 98);
    cv.FillSolid([](P p) { return Union(Ellipse(p, {50, 64}, 9, 11), Ellipse(p, {78, 64}, 9, 11)); }, ink);
    // White goes between the dark patch and the pupil, because the pupil's ink would hardly show
    // on the patch itself.
    for (P e : {P{51, 63}, P{77, 63}}) {
        cv.FillSolid([&](P p) { return Circle(p, e, 4); }, {1, 1, 1, 1});
        cv.FillSolid([&](P p) { return Circle(p, e + P{0.5f, 0.5f}, 2.2f); }, kInk);
    }
    cv.FillSolid([](P p) { return Ellipse(p, {64, 78}, 6, 4); }, ink);
    Smile(cv, {64, 80}, 6, 2);
}

void Frog(Canvas& cv) {
    Rgba skin{0.5f, 0.88f, 0.35f, 1}, shade{0.22f, 0.6f, 0.2f, 1};
    Part(
        cv,
        [](P p) {
            return Union(Ellipse(p, {64, 74}, 38, 24),
                         Union(Circle(p, {44, 50}, 14), Circle(p, {84, 50}, 14)));
        },
        skin, shade, 36, 100);
    for (P e : {P{44, 49}, P{84, 49}}) {
        cv.FillSolid([&](P p) { return Circle(p, e, 9); }, {1, 1, 1, 1});
        cv.FillSolid([&](P p) { return Circle(p, e + P{1, 1}, 5); }, kInk);
        cv.FillSolid([&](P p) { return Circle(p, e + P{-1, -1.5f}, 1.8f); }, {1, 1, 1, 1});
    }
    Smile(cv, {64, 70}, 18, 2.6f);
    for (P cheek : {P{36, 80}, P{92, 80}})
        cv.FillSolid([&](P p) { return Ellipse(p, cheek, 6, 3.5f); }, {1, 0.5f, 0.55f, 0.6f});
}

void Chick(Canvas& cv) {
    Rgba down{1, 0.92f, 0.35f, 1}, shade{0.95f, 0.7f, 0.1f, 1};
    // Drawn before the head, whose top edge is at y = 68 - 32 = 36, exactly where the three
    // strands start. The head then hides the rounded stroke ends that reach below that edge.
    std::vector<std::vector<P>> tuft{{{64, 36}, {58, 22}}, {{64, 36}, {68, 20}}, {{64, 36}, {76, 26}}};
    cv.FillSolid(
        [&](P p) {
            float d = 1e9f;
            for (auto& t : tuft) d = std::min(d, Polyline(p, t));
            return d - 3;
        },
        shade);
    Part(
        cv,
        [](P p) {
            return Circle(p, {64, 68}, 32);
        },
        down, shade, 36, 100);
    Eyes(cv, {52, 62}, {76, 62}, 5);
    auto beak = std::vector<P>{{55, 72}, {73, 72}, {64, 84}};
    Part(
        cv, [&](P p) { return Polygon(p, beak); }, {1, 0.6f, 0.15f, 1}, {0.9f, 0.4f, 0.05f, 1}, 72, 84);
    for (P cheek : {P{42, 76}, P{86, 76}})
        cv.FillSolid([&](P p) { return Ellipse(p, cheek, 6, 3.5f); }, {1, 0.5f, 0.45f, 0.5f});
}
}  // namespace

Canvas Captive(int which) {
    Canvas cv(kSize, kSize);
    // Masking with 3 keeps the index inside these four entries and repeats the captives in a
    // cycle: 4 gives the cat again and 5 the panda. The switch below uses the same mask, so a face
    // and its backdrop stay paired.
    const Rgba backdrop[] = {
        {0.7f, 0.86f, 1, 1}, {0.75f, 0.95f, 0.8f, 1}, {1, 0.86f, 0.75f, 1}, {0.85f, 0.78f, 1, 1}};
    SolidBall(cv, kBall, backdrop[which & 3],
              {.rim = 0.3f, .bounce = 0.2f, .specular = 0.2f, .outlinePx = 2.5f, .outlineDark = 0.5f});
    switch (which & 3) {
        case 0:
            Cat(cv);
            break;
        case 1:
            Panda(cv);
            break;
        case 2:
            Frog(cv);
            break;
        default:
            Chick(cv);
            break;
    }
    // The glass in front: a pale rim and the highlight.
    cv.FillSolid([](P p) { return Ring(p, kBall.c, 57, 4); }, {1, 1, 1, 0.35f});
    // Comes last so that the highlight lies over the face as well as the pale ring.
    Gloss(cv, kBall, 0.9f);
    return cv;
}

}  // namespace art::kinds
