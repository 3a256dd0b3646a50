#pragma once

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"

namespace Framework {

class Award;
class RenderManager;

// Grants awards, announces each granted award with a banner over every screen, one at a time in
// name order, and marks it got when its announcement ends.
class AwardsManager {
public:
    static AwardsManager* getInstance();
    // Once per frame: counts the awards got, runs the announcements and the banner.
    void update();
    // The banner and the name of the award being announced, over everything else.
    void render(RenderManager& renderer);

    // Files a new award in the table under its name, neither got nor pending; replaces one of that name.
    void addAward(std::string name, std::string description, int reward, std::string serviceId, int countryIndex);
    void clearAwards();
    // Grants a table award unless it is got, being announced or waiting, or its country is locked.
    bool setAward(const std::string& name);
    // The same refusals; a granted award is got at once, with no announcement and nothing to cash in.
    bool setAwardSilent(const std::string& name);
    // The award of that name, or null.
    Award* getAward(const std::string& name);
    void syncWithOpenFeint();
    // Reads the banner sprite again, under the current tour's prefix, and hides the banner.
    void reloadAwardsSprite();
    // Animation 0 while announcements run, 1 once to close, then hidden.
    const AnimatorFL& banner() const { return mBanner; }

private:
    AwardsManager();
    // The banner on SPRITE_ACHIEVE, hidden: its closing animation, stopped.
    void resetBanner();
    // The table award that may be granted now, or null (with a log line for a name not in the table).
    Award* grantable(const std::string& name);

    AnimatorFL mBanner;
};

}  // namespace Framework
