/*
 * Runs enet_initialize once even when threads race here, remembers the result for later calls, and
 * registers cleanup at exit on success.
 */
#include "services/net/EnetLibrary.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>

namespace stel {

bool EnsureEnetInitialised() {
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (ok) std::atexit(enet_deinitialize);
    });
    return ok;
}

}  // namespace stel
