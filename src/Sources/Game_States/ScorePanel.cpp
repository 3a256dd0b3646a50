/*
 * Runs the tally after a flight as a chain of phase bits: distance, bags and stunts are counted up
 * one after the other, then each amount drains into the total. init needs the flight's final
 * figures and comes before the first update; update moves the phases on, and render draws the
 * result and also starts the country markers. The counting uses up bonusMap. The player's record
 * stays unchanged until onGetMessage gets a press on one of the two buttons, which showButtons
 * reveals once the money is paid in.
 */
#include "Sources/Game_States/ScorePanel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Framework/GUI_Manager/Button.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/State_Manager/AppState.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"
#include "Sources/InGameItem.h"
#include "Sources/MainApp.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

// Screen coordinates: the arc runs from x 95 to 395, and arcX, the dots and the best-distance mark
// are all measured from here.
constexpr float TOLVO_ARC_X = 95.0f;  // left end of the route arc, which is 300 units long
constexpr float ARC_LENGTH = 300.0f;
constexpr float BONUS_TEXT_X = 270.0f;  // origin of the result rows
constexpr float BONUS_TEXT_Y = 195.0f;
constexpr unsigned COLOR_1 = 0xFF434343u;
constexpr unsigned COLOR_2 = 0xFF3A7041u;
constexpr unsigned COLOR_4 = 0xFF232323u;
constexpr unsigned USA_BLUE = 0xFF3366CCu;

// A flight of 100 miles earns 1300.
constexpr float MONEY_PER_MILE = 13;
// Each update closes one part in this many of the remaining gap, so a gap of 150 units starts with
// a step of 3.75 and slows as it shrinks.
constexpr float NORMAL_DIVISOR = 40;

// The result rows' y, from BONUS_TEXT_Y.
constexpr float BAGS_ROW_Y = 0, STUNTS_ROW_Y = 25, TOTAL_ROW_Y = 50;

bool onUsaTour() { return GetTour()->getType() == TOUR_USA; }

// The tour's length in world units.
float tourLength() { return GetTour()->getTourVar(TOUR_LENGTH); }

Transform placedAt(float x, float y, float scale = 1) {
    Transform t;
    t.posX = x;
    t.posY = y;
    t.scaleX = t.scaleY = scale;
    t.applyTranslation = t.applyScale = true;
    return t;
}

// The button starts hidden and belongs to nobody until the caller adds it to a child list, which
// then deletes it.
Button* makeButton(float x, const char* title) {
    Button* button = new Button();
    button->setSize(150, 50);
    button->setPosition(x, 294.4f, ALIGN_CENTER);
    button->setTitle(title);
    button->textColor = onUsaTour() ? USA_BLUE : 0xFF996633u;
    button->setVisible(false);
    return button;
}

}  // namespace

ScorePanel::~ScorePanel() { deleteAllChildItems(); }

// A stretch of a sine wave: y is about 142 at the arc's left end, 115 at its top near x 244 and
// 143 at its right end. It takes a screen x, so callers working relative to the arc must add
// TOLVO_ARC_X first.
float ScorePanel::getDistanceArcY(const float& x) {
    return 10 + 40 * std::sin((x - TOLVO_ARC_X - ARC_LENGTH - 37.5f) * 0.008333334f) + 145;
}

void ScorePanel::init() {
    // Read anew for each flight's panel, in place of the last flight's, whose panel is gone.
    SPRITE_SCOREPANEL = static_cast<SpriteFL*>(
        ResourceManager::getInstance()->getResourceAnew("SPRITEFL", "Common/ScorePanel", SPRITE_SCOREPANEL));
    // The amounts shown, such as total, shownDistance and stuntCash, are not reset here. They rely
    // on their zero initialisers, so init expects a panel that has not run its show yet.
    const GameData& data = *GameData::getInstance();
    bird = AnimatorFL(SPRITE_TOLVO, -1, 60);
    bird.setAnim(TOLVO_ANIM_FLY, -1);
    // Dressed once: its animation never changes during the show.
    Tolvo::updateLayers(bird, true, true, data.gliderLevel, data.rocketLevel, data.launcherLevel, 0);

    const std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    countryDots.clear();
    // One dot per country, in catalogue order, because renderRoute pairs the two lists by index.
    for (size_t i = 0; i < countries.size(); ++i) {
        AnimatorFL dot(SPRITE_SCOREPANEL, 13, 60);
        dot.setLooped(true);
        dot.animTime = static_cast<float>(i) * 0.1f;  // the dots pulse out of step
        countryDots.push_back(dot);
    }
    phase = PHASE_DISTANCE;
    arcY = 145;
    fastForward = false;
    arcX = TOLVO_ARC_X;

    // The title is settled here, so awardsUnlocked must be final by now. onGetMessage makes the
    // same test to choose where the button leads.
    homeButton = makeButton(336, awardsUnlocked > 0 ? "Cash In" : "Home");
    retryButton = makeButton(144, "Retry");
    addChildItem(homeButton);
    addChildItem(retryButton);

    distanceTimer = bagTimer = stuntTimer = cashBagTimer = 0;
    countryMarkers.clear();
    // Country i owns animation i + 2, so the fourth country, index 3, plays animation 5. That
    // makes 12 markers on the USA tour and 11 otherwise, all held still until renderRoute starts
    // them.
    const int lastMarker = onUsaTour() ? 13 : 12;
    for (int anim = 2; anim <= lastMarker; ++anim) {
        AnimatorFL marker(SPRITE_SCOREPANEL, anim, 60);
        marker.stop();
        marker.setLooped(false);
        countryMarkers.push_back(marker);
    }
    stamp = AnimatorFL(SPRITE_SCOREPANEL, 18, 60);
    stamp.stop();

    // With nothing to count a phase ends at once, so its spacing is never used.
    stuntInterval = bonusMap.empty() ? 0 : 2.0f / static_cast<float>(bonusMap.size());
    // Spreads paying in the bags over about two seconds: 8 bags give 0.25 seconds each.
    bagInterval = bagsCollected > 0 ? 2.0f / static_cast<float>(bagsCollected) : 0;
    // Aims at about 120 updates to pay the distance in, but never less than 5 per update, so that
    // small sums do not crawl. 1000 miles are worth 13000 and move 108 at a time; 20 miles are
    // worth 260 and move 5.
    distanceStep = std::max(5, static_cast<int>(data.lastDistance * MONEY_PER_MILE / 120));
    speedDivisor = NORMAL_DIVISOR;
    float stunts = 0;
    // Summed now because updateStunts erases the entries as it counts them.
    for (const auto& entry : bonusMap) stunts += entry.second.value * entry.second.moneyRate;
    stuntStep = std::max(5, static_cast<int>(stunts / 120));
    counting = false;
}

// ---------------------------------------------------------------- the show

void ScorePanel::update() {
    // The bits are tested in the order of the show, so a phase that ends hands over within the
    // same update. With no bags and no stunts, the end of the distance phase falls straight
    // through to the first payment.
    if (phase & PHASE_DISTANCE) updateDistance();
    if (phase & PHASE_BAGS) updateBags();
    if (phase & PHASE_STUNTS) updateStunts();
    updatePayments();
    // Copied after the payments, so the row drawn next includes this update's money.
    displayedTotal = total;
    for (AnimatorFL& dot : countryDots) dot.update();
    childsUpdate();
    bird.update();
    stamp.update();
    for (AnimatorFL& marker : countryMarkers) marker.update();
}

void ScorePanel::updateDistance() {
    const float distance = GameData::getInstance()->lastDistance;
    // 50 world units make a mile: a tour 50000 units long is 1000 miles.
    const float tourMiles = tourLength() / 50;
    // The bird stops at the arc's end however far the flight went.
    const float target = std::min(distance, tourMiles);
    // The target is scaled to the arc: 500 miles of a 1000 mile tour lead to x 245. Dividing the
    // gap makes the bird ease into its place.
    float step = (target * ARC_LENGTH / tourMiles + TOLVO_ARC_X - arcX) / speedDivisor;
    // Keeps the bird from leaping ahead at normal speed; a show that has been sped up drops the
    // limit.
    if (!fastForward) step = std::min(step, 20.0f);
    arcX += step;
    arcY = getDistanceArcY(arcX) - 30;

    shownDistance += (distance - shownDistance) / speedDivisor;
    distanceCash = shownDistance * MONEY_PER_MILE;
    // Easing alone would only creep towards the end, so within 0.1 mile the exact distance is
    // taken over. The test is against the target, so a 1200 mile flight on a 1000 mile tour jumps
    // to 1200 once about 999.9 miles are shown.
    if (target - shownDistance < 0.1f) {
        shownDistance = distance;
        distanceCash = distance * MONEY_PER_MILE;
        distanceTimer += FRAME_TIME;
    } else if (distance - shownDistance < 25) {
        // The closing hold already runs during the last 25 miles, so the slow tail of the count is
        // part of it.
        distanceTimer += FRAME_TIME;
    }
    if (distanceTimer > 1.5f) phase = (phase & ~PHASE_DISTANCE) | PHASE_BAGS;
}

void ScorePanel::updateBags() {
    bagTimer += FRAME_TIME;
    // One bag at a time, each after more than 0.05 seconds; a tap does not shorten this wait.
    if (bagTimer > 0.05f && bagsShown < bagsCollected) {
        bagsShown += 1;
        bagTimer = 0;
    }
    if (bagsShown >= bagsCollected) phase = PHASE_STUNTS;
}

void ScorePanel::updateStunts() {
    stuntTimer += FRAME_TIME;
    if (stuntTimer > stuntInterval && !bonusMap.empty()) {
        stuntTimer = 0;
        // The map is sorted, so the stunts are counted in order of name.
        const auto first = bonusMap.begin();
        stuntCash += first->second.value * first->second.moneyRate;
        bonusMap.erase(first);
    }
    // Replaces the whole phase, leaving only the bit that starts the payments.
    if (bonusMap.empty()) phase = PHASE_CASH_DISTANCE;
}

// The distance, then the bags, then the stunts flow into the total; the distance's bit stays set
// and decides again every update what follows, until everything is paid in.
void ScorePanel::updatePayments() {
    counting = false;
    if (phase & PHASE_CASH_DISTANCE) {
        const float step = static_cast<float>(distanceStep);
        // The last step pays whatever is left, so nothing is lost or paid twice: 25 at 10 per
        // update goes in as 10, 10 and 5.
        if (distanceCash > step) {
            distanceCash -= step;
            total += step;
            counting = true;
        } else {
            // Later updates come through here again with distanceCash at 0, which adds nothing and
            // only repeats the choice below.
            total += distanceCash;
            distanceCash = 0;
            if (bagsShown > 0) {
                phase |= PHASE_CASH_BAGS;
            } else if (stuntCash > 0) {
                phase |= PHASE_CASH_STUNTS;
            } else {
                stamp.play();
                showButtons();
            }
        }
    }
    if (phase & PHASE_CASH_BAGS) {
        cashBagTimer += FRAME_TIME;
        if (cashBagTimer > bagInterval) {
            if (bagsShown > 0) {
                cashBagTimer = 0;
                // Taking the bag off the count also lowers the amount in its row, so the money
                // visibly moves from the row to the total.
                bagsShown -= 1;
                total += MONEY_BAG_VALUE;
            } else if (stuntCash > 0) {
                phase |= PHASE_CASH_STUNTS;
            } else {
                showButtons();
            }
        }
    }
    if (phase & PHASE_CASH_STUNTS) {
        // Limited to what is left, so stuntCash ends at exactly 0 and further passes move nothing.
        const float step = std::min(static_cast<float>(stuntStep), stuntCash);
        stuntCash -= step;
        total += step;
        if (stuntCash > 0)
            counting = true;
        else
            showButtons();
    }
}

int32_t ScorePanel::totalCash() const {
    // Clamped the same way as the payment in onGetMessage, so the row shows the sum that a button
    // will store.
    return addClamped(GameData::getInstance()->money, toIntClamped(displayedTotal));
}

void ScorePanel::showButtons() {
    // Runs again on later updates while the payment bits stay set; repeating it changes nothing.
    phase |= PHASE_DONE;
    if (retryButton) retryButton->setVisible(true);
    if (homeButton) homeButton->setVisible(true);
}

// ---------------------------------------------------------------- touches and buttons

void ScorePanel::onTouchBegin(bool, int id, _TPoint<float> point) {
    // The buttons get every touch that begins, including the one that speeds up the show.
    translateTouch(TOUCH_BEGAN, id, point);
    // The factors below may be applied only once; without this, each further tap would multiply
    // them again.
    if (fastForward) return;
    fastForward = true;
    // Works in any phase, since the steps are read anew each update: a distance step of 108
    // becomes 432 and the easing divisor falls from 40 to 10.
    distanceStep *= 4;
    stuntStep *= 4;
    bagInterval *= 0.25f;
    stuntInterval *= 0.25f;
    speedDivisor *= 0.25f;
}

// The buttons only ever see a touch begin.
void ScorePanel::onTouchMove(bool, int, _TPoint<float>) {}

void ScorePanel::onTouchEnd(bool, int, _TPoint<float>) {}

int ScorePanel::onGetMessage(GuiItem* sender, int message, int, void*) {
    // Touch ends are not passed on to the buttons, so a press has to count as well as a click.
    if (message != GUI_MSG_CLICK && message != GUI_MSG_PRESS) return 0;
    if (!sender || (sender != homeButton && sender != retryButton)) return 0;
    MainApp* app = MainApp::getInstance();
    int next = MainApp::STATE_RETRY;
    app->stopSong();
    if (sender == homeButton) {
        next = MainApp::STATE_MENU_LOADING;
        // The menu loading is told its destination before the state change below is asked for.
        app->setupMenuLoading(awardsUnlocked > 0 ? MainApp::STATE_ACHIEVEMENTS : MainApp::STATE_MAIN_MENU);
        // It plays on through the menus' loading.
        app->playSong(MainApp::SONG_MENU);
    }
    app->getStateManager()->changeState(next);
    GameData& data = *GameData::getInstance();
    // The only place where the flight's money and distance enter the record, which is why the show
    // can still draw the old best distance.
    data.money = addClamped(data.money, toIntClamped(total));
    data.bestDistance = std::max(data.bestDistance, data.lastDistance);
    // Saved at once: a program ended in the menus must not lose the flight's earnings.
    data.saveUser();
    return 1;
}

// ---------------------------------------------------------------- drawing

void ScorePanel::render(RenderManager& renderer) {
    renderer.pushState();
    renderer.drawAnim(SPRITE_SCOREPANEL, 1, 0, 0, 0, _TPoint<float>(0, 0));
    renderer.setColor(COLOR_1);
    renderer.enableColorMultiply();
    renderer.drawText(FONT_COMICANDY, strFormat("Flight #%i Completed", GameData::getInstance()->flights), 240, 35,
                      ALIGN_TOP | ALIGN_CENTER);
    renderer.disableColorMultiply();
    renderRoute(renderer);
    renderResults(renderer);
    if (distanceCash > 0)
        renderer.drawText(FONT_COMICANDY, strFormat("+$%i", static_cast<int>(distanceCash)), arcX, arcY - 20,
                          ALIGN_BOTTOM | ALIGN_CENTER);
    renderer.drawAnim(SPRITE_SCOREPANEL, 17, 0, 0, 0, _TPoint<float>(0, 0));
    // The markers lie between two layers of the panel's sprite: animation 17 beneath them and 16
    // above.
    for (AnimatorFL& marker : countryMarkers) marker.render(renderer);
    renderer.drawAnim(SPRITE_SCOREPANEL, 16, 0, 0, 0, _TPoint<float>(0, 0));
    // Blinks: 50 updates on, 50 off.
    if ((phase & PHASE_DONE) && awardsUnlocked > 0 && getUpdateCount() % 100 < 50) {
        renderer.setColor(COLOR_2);
        renderer.drawText(FONT_COMIC2, strFormat("%i %s!", awardsUnlocked, "achievements unlocked"), 240, 270,
                          ALIGN_BOTTOM | ALIGN_CENTER);
    }
    renderer.disableColorMultiply();
    stamp.render(renderer);
    childsRender(renderer);
    renderer.popState();
}

// The route arc: a dot where each country begins, the bird at the distance reached, the country it
// reached with its marker, the miles and the best distance before this flight.
void ScorePanel::renderRoute(RenderManager& renderer) {
    const std::vector<CommonData::Country>& countries = CommonData::getInstance()->countries;
    // Screen units per world unit: on a tour of 50000 units this is 0.006, so a country 10000
    // units long takes up 60 units of the arc.
    const float scale = ARC_LENGTH / tourLength();
    renderer.pushState();
    renderer.translate(TOLVO_ARC_X, 0, 0);
    float x = 0;
    size_t reached = 0;
    for (size_t i = 0; i < countries.size() && i < countryDots.size(); ++i) {
        // The last country whose start lies behind the bird is the one reached. Before the bird
        // moves none is, and index 0 stands, so the first country's name shows from the start.
        if (x < arcX - TOLVO_ARC_X) {
            countryDots[i].setAnim(14, -1);
            reached = i;
        }
        countryDots[i].render(renderer, placedAt(x - 3, getDistanceArcY(x + TOLVO_ARC_X) - 3));
        x += scale * countries[i].length;
    }
    if (reached < countryMarkers.size() && countryMarkers[reached].playState != ANIM_PLAYING)
        countryMarkers[reached].play();
    renderer.pushState();
    // Takes back the shift to the arc, because the texts are placed in screen coordinates.
    renderer.translate(-TOLVO_ARC_X, 0, 0);
    renderer.setColor(onUsaTour() ? 0xFFFFFFFFu : COLOR_1);
    if (reached < countries.size()) renderer.drawText(FONT_COMICANDY, countries[reached].name, 240, 138, ALIGN_CENTER);
    renderer.drawText(FONT_COMIC2, strFormat("%2.2f %s", shownDistance, "Miles"), 240, 155, ALIGN_CENTER);
    renderer.popState();
    renderer.popState();

    renderer.pushState();
    renderer.disableColorMultiply();
    bird.render(renderer, placedAt(arcX, arcY, 0.2f));
    renderer.popState();

    const GameData& data = *GameData::getInstance();
    renderer.setColor(COLOR_1);
    if (!data.tourCompleted) {
        // Miles become world units, then screen units: at a scale of 0.006 a best of 400 miles
        // lies 120 units along the arc, at x 215.
        const float bestX = TOLVO_ARC_X + scale * 50 * data.bestDistance;
        renderer.drawAnim(SPRITE_SCOREPANEL, 15, getRuntime(), bestX, getDistanceArcY(bestX), _TPoint<float>(0, 0));
    }
}

// The rows of bags, stunts and the total cash, which shakes while money flows into it.
void ScorePanel::renderResults(RenderManager& renderer) {
    renderer.pushState();
    renderer.translate(BONUS_TEXT_X, BONUS_TEXT_Y, 0);
    renderer.setColor(onUsaTour() ? USA_BLUE : COLOR_2);
    renderer.drawText(FONT_COMIC2, "Money Bags", 0, BAGS_ROW_Y, ALIGN_RIGHT | ALIGN_BOTTOM);
    renderer.drawText(FONT_COMIC2, "Stunts", 0, STUNTS_ROW_Y, ALIGN_RIGHT | ALIGN_BOTTOM);
    renderer.drawText(FONT_COMIC2, "Total Cash", 0, TOTAL_ROW_Y, ALIGN_RIGHT | ALIGN_BOTTOM);

    if (bagsShown > 0) {
        // bagsShown never exceeds bagsCollected, so the divisor is not 0 here. Using the number
        // collected keeps the bags in place while the count changes: 20 bags stand 4 units apart,
        // 9 or fewer stand 10 apart.
        const float spacing = static_cast<float>(std::min(90 / bagsCollected, 10));
        const Transform bag = placedAt(0, BAGS_ROW_Y - 30, 0.35f);
        const auto drawBag = [&](float x) {
            Transform t = bag;
            t.posX = x;
            renderer.drawAnimTransform(SPRITE_TOLVO, TOLVO_ANIM_MONEY_BAG, 0, t);
        };
        // Up to nine bags are drawn singly; beyond that one bag stands beside a number.
        if (bagsShown <= 9) {
            for (int k = 0; k < bagsShown; ++k) drawBag(75 + static_cast<float>(k) * spacing);
        } else {
            drawBag(75 + spacing);
            // Set for the rest of the rows: the amounts below are drawn in the count's colour too.
            renderer.setColor(COLOR_4);
            renderer.drawText(FONT_COMIC2, strFormat("x %i", bagsShown), 90 + spacing, BAGS_ROW_Y - 37,
                              ALIGN_LEFT | ALIGN_CENTER);
        }
    }

    const unsigned valueAlign = ALIGN_LEFT | ALIGN_CENTER;
    renderer.drawText(FONT_COMICANDY, strFormat("+$%i", bagsShown * MONEY_BAG_VALUE), 50, BAGS_ROW_Y, valueAlign);
    renderer.drawText(FONT_COMICANDY, strFormat("+$%i", static_cast<int>(stuntCash)), 50, STUNTS_ROW_Y, valueAlign);
    if (counting) {
        const auto shake = [] { return static_cast<float>(std::rand() % 500 - 250) / 200; };
        // Drawn into a variable first because C++ leaves the order of evaluating arguments open.
        // Each offset lies between -1.25 and 1.245 units.
        const float dx = shake();
        renderer.translate(dx, shake(), 0);
    }
    // Drawn last, so the shake moves this row alone, and popState then takes it back.
    renderer.drawText(FONT_COMICANDY, strFormat("$%i", totalCash()), 50, TOTAL_ROW_Y, valueAlign);
    renderer.popState();
}

}  // namespace Framework
