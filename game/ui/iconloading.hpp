// The loading spinner `iconloading`: a wheel that turns a twelfth of a turn every 100 ms while
// something is on its way.
#pragma once
#include "engine/engine.hpp"

namespace zelmor {

class IconLoading {
public:
    // `newLoading`: built into `padre`, turning; the caller places `capa`.
    IconLoading(eng::Engine& engine, eng::Node& padre);
    ~IconLoading();
    IconLoading(const IconLoading&) = delete;
    IconLoading& operator=(const IconLoading&) = delete;

    eng::Node& capa;

    void loading();  // opaque and turning
    void loaded();   // stopped and transparent
    void borrar();   // stopped, and its group removed

private:
    void girar();
    eng::Engine& engine_;
    eng::TimerHandle tmr_ = 0;
    bool borrado_ = false;
};

}  // namespace zelmor
