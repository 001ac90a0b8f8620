// Fonts and shots for the simulator.
#include "app/sim/captura.hpp"

namespace sim {

std::unique_ptr<eng::Fonts> makeFonts(const std::filesystem::path&) { return std::make_unique<eng::EstimatedFonts>(); }

bool renderShot(eng::Node&, eng::Assets&, eng::Fonts&, int, int, const std::string&) { return false; }

}  // namespace sim
