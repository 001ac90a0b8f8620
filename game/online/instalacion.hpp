// The social network hears of the install once a launch, and nothing else: nobody waits for
// or reads its answer, so a launch without a network goes on exactly as one with it.
#pragma once
#include "engine/social.hpp"
#include "game/shell/ajustes.hpp"

namespace zelmor {

inline void publicarInstalacion(eng::SocialNetwork& red, const AjustesPlataforma& ajustes) {
    red.publishInstall(ajustes.AppIDFacebook);
}

}  // namespace zelmor
