// Texts that do not fit, found the way a player would see them.
#include "app/sim/desborde.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/sdl/line_breaks.hpp"

namespace sim {

namespace {

struct Caja {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    float ancho() const { return x1 - x0; }
    float alto() const { return y1 - y0; }
    bool tiene(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

Caja cajaDe(const eng::Node& n) {
    const eng::Vec2 s = n.contentSize();
    const eng::Affine m = n.worldTransform();
    Caja c;
    for (const eng::Vec2 p : {m.apply({0, 0}), m.apply({s.x, 0}), m.apply({0, s.y}), m.apply({s.x, s.y})}) {
        c.x0 = std::min(c.x0, p.x), c.y0 = std::min(c.y0, p.y);
        c.x1 = std::max(c.x1, p.x), c.y1 = std::max(c.y1, p.y);
    }
    return c;
}

// What the text stands on: a picture or panel at its own scale drawn before it that holds its
// centre. In the
// text's own group the smallest such box counts, drawn or not (a button's own rectangle, inside
// its board's picture with the picture's margins around it); further out, the nearest drawn one.
const eng::Node* soporte(const eng::Node& texto, const Caja& caja) {
    const float cx = (caja.x0 + caja.x1) / 2, cy = (caja.y0 + caja.y1) / 2;
    for (const eng::Node* hijo = &texto; hijo->parent(); hijo = hijo->parent()) {
        const bool propio = hijo == &texto;
        const auto& hermanos = hijo->parent()->children();
        auto it = std::find_if(hermanos.begin(), hermanos.end(), [&](const auto& h) { return h.get() == hijo; });
        const eng::Node* mejor = nullptr;
        float menor = INFINITY;
        while (it != hermanos.begin()) {
            const eng::Node& h = **--it;
            if (h.kind() != eng::Kind::Image && h.kind() != eng::Kind::Rect) continue;
            if (!propio && (!h.visible || h.alpha <= 0)) continue;
            if (h.kind() == eng::Kind::Image && h.image == "vacio.png") continue;  // the empty picture
            if (h.xScale != 1 || h.yScale != 1) continue;  // a picture that grows and shrinks is no box
            const Caja c = cajaDe(h);
            if (c.ancho() <= 4 || c.alto() <= 4 || !c.tiene(cx, cy)) continue;
            if (!propio) return &h;
            if (c.ancho() < menor) mejor = &h, menor = c.ancho();
        }
        if (mejor) return mejor;
    }
    return nullptr;
}

std::string numero(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.0f", double(v));
    return b;
}

// The first piece between two places where a line may break that is wider than the wrap width.
std::string palabraAncha(const eng::Node& n, eng::Fonts& fonts, const std::string& idioma) {
    std::vector<size_t> cortes;
    size_t desde = 0;
    while (desde <= n.text.size()) {
        const size_t fin = std::min(n.text.find('\n', desde), n.text.size());
        const std::string_view parrafo = std::string_view(n.text).substr(desde, fin - desde);
        eng::text::lineBreaks(parrafo, idioma, cortes);
        cortes.push_back(parrafo.size());
        size_t i = 0;
        for (size_t corte : cortes) {
            std::string palabra(parrafo.substr(i, corte - i));
            while (!palabra.empty() && palabra.back() == ' ') palabra.pop_back();
            if (!palabra.empty() && fonts.measure(palabra, n.fontSize, 0).x > n.wrapWidth + 0.5f) return palabra;
            i = corte;
        }
        desde = fin + 1;
    }
    return "";
}

}  // namespace

std::vector<std::string> desbordes(const eng::Node& root, eng::Fonts& fonts, const eng::Viewport& screen,
                                   const std::string& idioma, const std::function<bool(const eng::Node&)>& seVe) {
    std::vector<std::string> out;
    auto anota = [&](const eng::Node& n, const std::string& razon) {
        const std::string linea = "\"" + n.text + "\" " + razon;
        if (std::find(out.begin(), out.end(), linea) == out.end()) out.push_back(linea);  // a shadow says it again
    };
    std::function<void(const eng::Node&)> visita = [&](const eng::Node& n) {
        if (!n.visible || n.alpha <= 0) return;
        if (n.kind() == eng::Kind::Text && !n.text.empty() && seVe(n)) {
            if (const auto falta = fonts.missingGlyph(n.text)) {
                char b[16];
                std::snprintf(b, sizeof b, "U+%04X", unsigned(*falta));
                anota(n, std::string("has a character no face draws: ") + b);
            }
            const Caja caja = cajaDe(n);
            if (const eng::Node* s = soporte(n, caja)) {
                const Caja c = cajaDe(*s);
                if (caja.ancho() > c.ancho() + 0.5f)
                    anota(n, "is wider than its " + std::string(s->kind() == eng::Kind::Image ? "picture" : "panel") +
                                 " (" + numero(caja.ancho()) + " > " + numero(c.ancho()) + ")");
            } else if (caja.x0 < screen.screenOriginX - 0.5f ||
                       caja.x1 > screen.screenOriginX + screen.visibleWidth + 0.5f) {
                anota(n, "is wider than the screen");
            }
            if (n.wrapWidth > 0)
                if (const std::string w = palabraAncha(n, fonts, idioma); !w.empty())
                    anota(n, "has a word wider than its box: \"" + w + "\"");
        }
        for (const auto& c : n.children()) visita(*c);
    };
    visita(root);
    return out;
}

}  // namespace sim
