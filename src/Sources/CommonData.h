#pragma once

namespace Framework {

// The current tour's catalogues.
class CommonData {
public:
    static CommonData* getInstance();
    void initialize();
};

}  // namespace Framework
