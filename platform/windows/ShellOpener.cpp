#include "platform/ShellOpener.h"

namespace tarvix::platform {

// Explorer hands an address to the default browser and a file to its program.
const char* ShellOpener() { return "explorer"; }

}  // namespace tarvix::platform
