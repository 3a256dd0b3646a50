#pragma once

// The settings record, kept in memory for the run.
class GameSettings {
public:
    static GameSettings* getInstance();
    void load();
    void save();
};
