#include "Sources/CommonData.h"

namespace Framework {

CommonData* CommonData::getInstance() {
    static CommonData* spInstance = new CommonData();
    return spInstance;
}

void CommonData::initialize() {}

}  // namespace Framework
