// The numbered vocabulary `textos` (1..117) and the fill for a language code.
#pragma once
#include <array>
#include <string>

namespace zelmor {

class Textos {
public:
    static constexpr int kSize = 117;
    // An index with no text (or out of range) reads as "".
    const std::string& operator[](int i) const {
        static const std::string empty;
        return (i >= 1 && i <= kSize) ? t_[i] : empty;
    }
    void set(int i, std::string text) {
        if (i >= 1 && i <= kSize) t_[i] = std::move(text);
    }
    void clear() { t_.fill({}); }

private:
    std::array<std::string, kSize + 1> t_{};
};

void llenarIngles(Textos& textos, const std::string& nombretienda);

// Fills `textos` for `code`: English first, then the language's own texts over it. Returns the
// canonical code when a language accepts `code`, else `code` unchanged.
std::string vocabulario(Textos& textos, const std::string& code, const std::string& nombretienda);

}  // namespace zelmor
