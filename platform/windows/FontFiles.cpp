#include "platform/FontFiles.h"

namespace tarvix::platform {

// Windows has Arial and Tahoma itself: the system's font registry finds them.
std::span<const FaceFiles> StandInFaceFiles() { return {}; }

}  // namespace tarvix::platform
