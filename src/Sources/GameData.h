#pragma once

namespace Framework {

// The player's progress record of the current tour.
class GameData {
public:
    static GameData* getInstance();
    void saveUser();
};

}  // namespace Framework
