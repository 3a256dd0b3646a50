/*
 * Looks up settings in the environment, where an empty variable counts as unset, and compares call
 * names with TOLVO_FAIL.
 */
#include <cstdlib>
#include <cstring>

#include "Standin.h"

namespace standin {

const char* setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool failing(const char* call) {
    const char* chosen = setting("TOLVO_FAIL");
    return chosen && std::strcmp(chosen, call) == 0;
}

}  // namespace standin
