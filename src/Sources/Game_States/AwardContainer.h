#pragma once

#include <string>

namespace Framework {

class AnimatedButton;
class AnimatedButtonToggle;
class Award;
class RenderManager;

// One line of a traveler-case page: an award's name, description and reward, and the page's cash-in
// button and tick that belong to the line. It is no GUI item: the traveler case places, shows, hides
// and draws it, and the two buttons stay items of the case's layout.
class AwardContainer {
public:
    explicit AwardContainer(Award* award);

    void setPosition(float x, float y);
    void setSize(float w, float h);
    void setCash(AnimatedButtonToggle* button) { cashButton = button; }
    void setIcon(AnimatedButton* button) { icon = button; }
    // Offers the cash-in button only while the award waits to be cashed in; lights the tick once it is got.
    void show();
    void hide();
    // The texts, only while shown.
    void render(RenderManager& renderer);

    // "$ 0" once the award's money has been collected, else its reward.
    static std::string rewardTextOf(const Award& award);

    bool shown = false;
    float x = 0, y = 0;  // left end of the title line
    float width = 0, height = 0;
    Award* award;  // not owned
    std::string title;
    std::string description;
    std::string rewardText;
    bool gotWhenBuilt;                           // picks the text colours
    AnimatedButtonToggle* cashButton = nullptr;  // not owned
    AnimatedButton* icon = nullptr;              // not owned
};

}  // namespace Framework
