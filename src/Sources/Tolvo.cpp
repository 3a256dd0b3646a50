#include "Sources/Tolvo.h"

namespace Framework {

Tolvo* Tolvo::getInstance() {
    static Tolvo* spInstance = new Tolvo();
    return spInstance;
}

}  // namespace Framework
