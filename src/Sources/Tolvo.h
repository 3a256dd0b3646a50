#pragma once

namespace Framework {

class AnimatorFL;

// The protagonist of the flight; one instance for the run.
class Tolvo {
public:
    static Tolvo* getInstance();

    // Dresses an animator of the bird's sprite with the gear, costume and item layers of the given
    // levels (0..2; any other level, such as -1 for nothing owned, shows nothing of that kind).
    static void updateLayers(AnimatorFL& animator, bool showGlider, bool showRocket, int gliderLevel, int rocketLevel,
                             int launcherLevel, int itemInUse);

    float x = 0;  // world x, growing along the flight
};

}  // namespace Framework
