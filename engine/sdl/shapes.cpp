// Outlines, fills and bands of the scene's shapes.
#include "engine/sdl/shapes.hpp"

#include <algorithm>
#include <cmath>

namespace eng::shapes {

namespace {

constexpr float kPi = 3.14159265358979f;

// Twice the signed area of the triangle o, a, b: its sign tells to which side the path turns, and
// 0 means the three points lie on one line.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool same(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }

// The point must lie on one side of all three edges, so either winding works. A zero counts for
// neither sign, which makes a point on an edge count as inside.
bool inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Unit direction from a to b, or nothing for a zero-length step.
bool direction(Vec2 a, Vec2 b, Vec2& d) {
    // A step shorter than 1e-6 has no usable direction and would divide by almost nothing; d is
    // then left untouched.
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6f) return false;
    d = {dx / len, dy / len};
    return true;
}

}  // namespace

void roundedBox(float w, float h, float radius, int segments, std::vector<Vec2>& out) {
    out.clear();
    // The radius is held to half the shorter side so that arcs cannot overlap: a 100 x 40 box with
    // radius 30 gets 20.
    const float r = std::min({radius, w / 2, h / 2});
    if (r <= 0 || segments < 1) {
        out.insert(out.end(), {{0, 0}, {w, 0}, {w, h}, {0, h}});
        return;
    }
    const Vec2 centres[4] = {{r, r}, {w - r, r}, {w - r, h - r}, {r, h - r}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = kPi * (1.f + 0.5f * float(corner));  // top-left arc begins at 180 degrees
        for (int s = 0; s <= segments; ++s) {
            const float a = start + 0.5f * kPi * float(s) / float(segments);
            const Vec2 p{centres[corner].x + r * std::cos(a), centres[corner].y + r * std::sin(a)};
            // Where a side has shrunk to nothing, one arc ends where the next begins. In that 100
            // x 40 box both right-hand arcs hold (100, 20), and it is kept once.
            if (out.empty() || !same(out.back(), p)) out.push_back(p);
        }
    }
    // The loop compares neighbours only, so the last point is checked against the first here: with
    // h = 2r both are (0, r).
    if (out.size() > 1 && same(out.front(), out.back())) out.pop_back();
}

void fill(const std::vector<Vec2>& pts, std::vector<int>& triangles, std::vector<int>& work) {
    triangles.clear();
    const int n = int(pts.size());
    if (n < 3) return;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2 a = pts[size_t(i)], b = pts[size_t((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area, and its sign is the winding. Multiplying by it makes
    // convex corners positive for both windings.
    const float turn = area >= 0 ? 1.f : -1.f;
    work.clear();
    for (int i = 0; i < n; ++i) work.push_back(i);
    // Each pass cuts off one ear and starts over, since m and the positions in work no longer hold
    // after the erase. The square (0,0), (10,0), (10,10), (0,10) gives 3,0,1 first and leaves
    // 1,2,3.
    while (work.size() > 3) {
        const size_t m = work.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            const int ia = work[(i + m - 1) % m], ib = work[i], ic = work[(i + 1) % m];
            const Vec2 a = pts[size_t(ia)], b = pts[size_t(ib)], c = pts[size_t(ic)];
            if (cross(a, b, c) * turn <= 0) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (size_t k = 0; k < m && empty; ++k) {
                const int ik = work[k];
                if (ik == ia || ik == ib || ik == ic) continue;
                if (inside(pts[size_t(ik)], a, b, c)) empty = false;
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            work.erase(work.begin() + long(i));
            clipped = true;
        }
        if (!clipped) break;  // not a simple polygon: what is left is filled as a fan
    }
    // Normally three corners are left, which makes one triangle.
    for (size_t i = 1; i + 1 < work.size(); ++i) triangles.insert(triangles.end(), {work[0], work[i], work[i + 1]});
}

void stroke(const Vec2* pts, size_t n, bool closed, float width, std::vector<Vec2>& out) {
    out.clear();
    if (n < 2) return;
    const float hw = width / 2;
    auto add = [&](Vec2 a, Vec2 b, Vec2 c) { out.insert(out.end(), {a, b, c}); };
    auto off = [](Vec2 p, Vec2 nrm, float d) { return Vec2{p.x + nrm.x * d, p.y + nrm.y * d}; };
    // each point's edge points for the segment arriving (in) and the one leaving (out)
    Vec2 prevOutL{}, prevOutR{};
    bool havePrev = false;
    // A closed path visits its first point again at i = n, to draw the segment that leads back to
    // it.
    const size_t last = closed ? n : n - 1;
    for (size_t i = 0; i <= last; ++i) {
        const size_t at = i % n;
        const Vec2 p = pts[at];
        Vec2 d0{}, d1{};
        bool has0 = false, has1 = false;
        // Points lying on top of this one are stepped over until one gives a direction, so doubled
        // points do not break the band. An open path stops at its ends instead of wrapping round.
        for (size_t k = 1; k < n && !has0; ++k) {
            if (!closed && k > at) break;
            has0 = direction(pts[(at + n - k) % n], p, d0);
        }
        for (size_t k = 1; k < n && !has1; ++k) {
            if (!closed && at + k >= n) break;
            has1 = direction(p, pts[(at + k) % n], d1);
        }
        if (!has0 && !has1) return;  // every point in one place
        // An end of an open path borrows its only direction, which cuts the band off square at
        // that point.
        if (!has0) d0 = d1;
        if (!has1) d1 = d0;
        const Vec2 n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
        Vec2 inL, inR, outL, outR;
        if (n0.x * n1.x + n0.y * n1.y >= -0.01f) {  // up to a right angle: one mitred pair
            Vec2 m{n0.x + n1.x, n0.y + n1.y};
            const float len = std::sqrt(m.x * m.x + m.y * m.y);
            m = {m.x / len, m.y / len};
            // The mitre reaches further than half the width so that both edges stay straight: at a
            // right angle m.n0 is 0.707, so a width of 4 reaches 2.83 instead of 2. The test above
            // also keeps len well away from zero.
            const float reach = hw / std::max(m.x * n0.x + m.y * n0.y, 0.5f);
            inL = outL = off(p, m, reach);
            inR = outR = off(p, m, -reach);
        } else {  // sharper: end the one segment square, start the next, fill the gap
            inL = off(p, n0, hw);
            inR = off(p, n0, -hw);
            outL = off(p, n1, hw);
            outR = off(p, n1, -hw);
            if (!(closed && i == last)) {  // a closed path meets its first point twice
                // A triangle goes on both sides, so the side the path turns to need not be worked
                // out: one of them closes the outer gap.
                add(p, inL, outL);
                add(p, inR, outR);
            }
        }
        // The segment's four corners, split along one diagonal: the edge points leaving the
        // previous point and those arriving here. The first point has no segment behind it yet.
        if (havePrev) {
            add(prevOutL, prevOutR, inR);
            add(prevOutL, inR, inL);
        }
        prevOutL = outL;
        prevOutR = outR;
        havePrev = true;
    }
}

}  // namespace eng::shapes
