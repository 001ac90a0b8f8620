/*
 * Opens a shared library once, in the constructor, and keeps either its handle or the loader's
 * message, which later lookups and error() then work from.
 */
#include "engine/late_library.hpp"

#include <dlfcn.h>

namespace eng {

LateLibrary::LateLibrary(const char* file) : file_(file), so_(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
    if (so_) return;
    const char* why = dlerror();
    openError_ = why ? why : file_ + " cannot be loaded";
}

void* LateLibrary::symbol(const char* name) const { return so_ ? dlsym(so_, name) : nullptr; }

std::string LateLibrary::error(const char* need) const {
    if (!so_) return openError_;
    return lacking_ ? file_ + " lacks a function" + need : "";
}

}  // namespace eng
