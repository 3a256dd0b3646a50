#pragma once

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/TourData.h"

class MenuFactory;

namespace Framework {

class AnimatedButton;

// The tour choice: the world tour or the USA tour, each with its completion under its button. The
// USA tour stays locked until the world tour's tutorial is finished or the USA tour is already more
// than a tenth done. A choice makes that tour current and leads into the opening cutscene.
class SelectTour : public AppState, public GuiManager {
public:
    // Artwork 0 is the world tour's title art, any other the USA tour's.
    explicit SelectTour(int artwork);

    // Reads both tours' progress files, each into a record of its own: the current tour's record
    // and catalogues stay as they are until a choice is made.
    bool initialize() override;
    bool updateTransition(int status, int target) override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    void pause() override;
    void unpause() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    int onGetMessage(GuiItem* sender, int message, int param, void* data) override;

    float fade = 0;  // transition level, not drawn
    int artwork;
    int worldPercent = 0;
    int usaPercent = 0;
    AnimatedButton* classicButton = nullptr;
    AnimatedButton* usaButton = nullptr;
    MenuFactory* menuFactory = nullptr;  // owned through the child list
    float timer = 0;                     // seconds since the screen came on
    bool usaEnabled = false;

private:
    // Makes the tour current and rebuilds its catalogues and progress from its file.
    static void chooseTour(TourType tour);
};

}  // namespace Framework
