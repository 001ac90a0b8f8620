// A shared library opened by name when it is first needed rather than with the program (libcurl
// at the first download, SDL_image at the first picture, SDL_mixer beside SDL's start): what the
// program does not link is neither mapped nor relocated before main. It stays open for the rest
// of the run; a library or function that is missing is a clear error, never a crash.
#pragma once
#include <string>

namespace eng {

class LateLibrary {
public:
    explicit LateLibrary(const char* file);

    // `fn` becomes the library's function `name`, or null.
    template <class Fn>
    void find(Fn& fn, const char* name) {
        fn = reinterpret_cast<Fn>(symbol(name));
        lacking_ = lacking_ || !fn;
    }
    // Why the library cannot serve, `need` saying what for (" the sounds need"); empty when it
    // opened and every function looked up was found.
    std::string error(const char* need = "") const;

private:
    void* symbol(const char* name) const;

    std::string file_, openError_;
    void* so_ = nullptr;
    bool lacking_ = false;
};

}  // namespace eng
