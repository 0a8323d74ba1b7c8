#include "platform/StandardStreams.h"

namespace tarvix::platform {

// POSIX streams write their bytes as they are.
void UseExactStandardStreams() {}

}  // namespace tarvix::platform
