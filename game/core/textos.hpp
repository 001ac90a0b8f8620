// The numbered vocabulary `textos` (1..117): a plain table of the texts in force. Filling it
// for a language is game/i18n's work; the core only reads it (the class titles, fresh players).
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

}  // namespace zelmor
