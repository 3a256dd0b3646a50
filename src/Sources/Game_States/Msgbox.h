#pragma once

#include <string>
#include <vector>

#include "Framework/GUI_Manager/GuiManager.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/State_Manager/AppState.h"

namespace Framework {

class Font;
class SpriteFL;

// The modal message box: a popup state over the active screen, which stays drawn but frozen while
// the box is up. It darkens the screen, opens its box animation and then shows its title, message
// and buttons; the first click runs that button's callback and closes the box by playing the
// animation backwards. Boxes are made only through Ok and YesNo; the state manager frees them.
//
// While any box exists the message font ("Fonts/FON3") steps 4 units less per line.
class Msgbox : public AppState, public GuiManager {
public:
    using Callback = void (*)();

    struct Command {
        GuiItem* button;
        Callback callback;  // may be null
    };

    // Push a box with one "OK" button, or with "Yes" and "No". The box shown, valid until it has
    // closed; null, with a log line, when no screen is active to show it over.
    static Msgbox* Ok(std::string title, std::string message, Callback callback);
    static Msgbox* YesNo(std::string title, std::string message, Callback yes, Callback no);

    // A box without buttons and without its animation chosen.
    Msgbox(std::string title, std::string message);
    // Deletes the box's own copy of its sprite.
    ~Msgbox() override;

    void update() override;
    void render(RenderManager& renderer) override;
    // Undoes the line height, shows the box that answers this one, if any, and deletes the buttons.
    void destroy() override;
    void onTouch(int type, int id, _TPoint<float> point) override;
    // The first click closes the box (1), running the callback of the button clicked; anything else,
    // and clicks while closing, give 0.
    int onGetMessage(GuiItem* sender, int msg, int param, void* data) override;

    std::string title;
    std::string message;  // may hold line breaks
    std::string answer;   // the title of the button clicked
    AnimatorFL boxAnimator;
    Font* font;  // the message font, shared
    SpriteFL* boxSprite;  // read anew for every box, owned
    int overlayAlpha = 0;  // 0 to 100, of the black over the whole screen
    int closing = 0;       // 1 from the first accepted click on
    std::vector<Command> commands;

private:
    // Starts box animation anim at the centre of the screen.
    void open(int anim);
    // A 100 x 30 button centred at (x, 210) with its command.
    void addButton(std::string const& label, float x, Callback callback);
    // Pushes the box over the active screen; a box that cannot be shown is released at once.
    static Msgbox* show(Msgbox* box);
};

}  // namespace Framework
