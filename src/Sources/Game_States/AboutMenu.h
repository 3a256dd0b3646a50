#pragma once

#include <string>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/State_Manager/AppState.h"

class TextBox;

namespace Framework {

class Button;

// The about screen: the credits rise from below by themselves, and the screen returns to the main
// menu once 97 % of their way has passed, or at once when a touch goes down in the bottom-left
// corner. It has no transition and changes no music.
class AboutMenu : public AppState, public GuiManager {
public:
    // The one the game registers, made on first use.
    static AboutMenu* getInstance();

    // Builds nothing: the widgets are built each time the screen comes on.
    AboutMenu() = default;
    ~AboutMenu() override;

    bool initialize() override;
    void update() override;
    void render(RenderManager& renderer) override;
    void destroy() override;
    // Touches going down and moving go to the screen's own handlers, the rest to the widgets.
    void onTouch(int type, int id, _TPoint<float> point) override;
    // A click of the Back button leads to the main menu; 1 for every click, 0 for anything else.
    int onGetMessage(GuiItem* sender, int msg, int param, void* data) override;
    virtual void onTouchMove(_TPoint<float> point);
    // The corner leaves; every touch also starts a drag of the credits.
    virtual void onTouchBegin(_TPoint<float> point);

    // The credits text with the version line put in place of its one "%s", as plain text: any other
    // "%" in it stays as it is.
    static std::string creditsWith(const std::string& credits, const std::string& version);

    Button* backButton = nullptr;  // no look: the corner is the way back
    TextBox* textBox = nullptr;

private:
    static AboutMenu* spInstance;
};

}  // namespace Framework
