/*
 * Turns a stream of stunt reports into one caption on screen, a running sum of money and the bonus
 * lines of the score panel. A report enters through setStunt, where it adds to the shown stunt,
 * counts in the pending list until its threshold is passed, or takes over the screen. update then
 * ages the combo timer and the stunts, and render draws what is left. The combo's sum and timer
 * are globals outside the object, so reset clears them along with the stunts.
 */
#include "Sources/StuntsManager.h"

#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Game_States/ScorePanel.h"

namespace Framework {

int gFinalScoreShow = 0;
float gFinalScoreTimer = 0;

namespace {

constexpr float COMBO_TIME = 6;

// The sum is cut to whole dollars at each report: 10.9 added to 5 leaves 15.
void addToCombo(float money) { gFinalScoreShow = static_cast<int>(static_cast<float>(gFinalScoreShow) + money); }

// The praise for the combo money: the highest level whose floor it exceeds.
int praiseFor(int money) {
    // A floor has to be exceeded, not just reached: 1000 gives level 1, 1001 gives level 2, and 0
    // gives -1, no praise.
    static constexpr int FLOORS[] = {6000, 3000, 1000, 500, 0};
    for (int i = 0; i < 5; ++i)
        if (money > FLOORS[i]) return 4 - i;
    return -1;
}

// The combo's last half second fades it out.
void fadeCombo(RenderManager& renderer) {
    if (gFinalScoreTimer < 0.5f) renderer.multiplyColor(Color(colorByte(2 * gFinalScoreTimer) << 24 | 0xFFFFFFu));
}

}  // namespace

StuntsManager* StuntsManager::getInstance() {
    static StuntsManager* spInstance = new StuntsManager();
    return spInstance;
}

void StuntsManager::initialize() {
    // A flight that ended without a landing (the first of a tour) must not hand its stunts on.
    reset();
    praiseAnimator = AnimatorFL(SPRITE_CAPTIONS, -1, 60);
}

void StuntsManager::reset() {
    currentStunt = Stunt();
    // Swapping with an empty vector frees the storage too; clear() would keep the capacity.
    std::vector<Stunt>().swap(pendingStunts);
    gFinalScoreTimer = 0;
    gFinalScoreShow = 0;
}

void StuntsManager::setStunt(std::string name, std::string text, float threshold, float moneyRate, float increment,
                             float hold, int priority) {
    const float now = getRuntime();
    const auto refresh = [&](Stunt& s) {
        s.value += increment;
        s.reportTime = now;
        s.active = true;
        s.endTime = now + hold;
    };
    if (name == currentStunt.name) {
        if (currentStunt.active) {
            refresh(currentStunt);
            addToCombo(moneyRate * increment);
            gFinalScoreTimer = COMBO_TIME;
            writeBonus();
            return;
        }
        currentStunt = Stunt();
    } else {
        // Stunts that faded out while pending are dropped on the way.
        auto m = pendingStunts.begin();
        while (m != pendingStunts.end() && !(m->active && m->name == name))
            m = m->active ? m + 1 : pendingStunts.erase(m);
        if (m != pendingStunts.end()) {
            refresh(*m);
            if (m->value <= m->threshold) return;
            if (m->priority <= currentStunt.priority) {
                // It waits at its threshold until the shown stunt gives way.
                m->value = m->threshold;
                // Held at a threshold of 25, it passes the test again with its next positive
                // increment, so it can take over as soon as the priorities allow.
                return;
            }
            // Copied before the erase, which invalidates m. The combo then gets the money for the
            // whole counter, with the part counted unseen: 26 at a rate of 10 adds 260.
            currentStunt = *m;
            pendingStunts.erase(m);
            addToCombo(currentStunt.moneyRate * currentStunt.value);
            writeBonus();
            return;
        }
    }
    Stunt s;
    s.name = name;
    s.text = text;
    s.moneyRate = moneyRate;
    s.threshold = threshold;
    s.priority = priority;
    s.value = increment;
    s.reportTime = s.startTime = now;
    s.endTime = now + hold;
    s.active = true;
    // Such a stunt waits even if this first increment already exceeds the threshold; the test
    // comes with its next report.
    if (threshold > 0) {
        pendingStunts.push_back(s);
        return;
    }
    // A lower priority than the shown stunt's earns nothing.
    if (priority < currentStunt.priority) return;
    currentStunt = s;
    gFinalScoreTimer = COMBO_TIME;
    addToCombo(moneyRate * increment);
    writeBonus();
}

void StuntsManager::writeBonus() const {
    ScorePanel* panel = Game::getInstance()->scorePanel;
    if (!panel) return;
    Bonus& bonus = panel->bonusMap[currentStunt.name];
    bonus.text = currentStunt.text;
    bonus.moneyRate = currentStunt.moneyRate;
    // Replaced, not added to, because the counter is already a running total.
    bonus.value = currentStunt.value;
}

void StuntsManager::update() {
    if (gFinalScoreTimer > 0) {
        gFinalScoreTimer -= FRAME_TIME;
        if (gFinalScoreTimer <= 0) {
            gFinalScoreShow = 0;
        } else if (!currentStunt.active) {
            const int praise = praiseFor(gFinalScoreShow);
            if (praise >= 0) praiseAnimator.setAnim(praise, -1);
            praiseAnimator.update();
        }
    }
    for (auto it = pendingStunts.begin(); it != pendingStunts.end();) {
        if (!it->active) {
            // erase returns the element that follows, so the iterator must not be advanced as
            // well.
            it = pendingStunts.erase(it);
            continue;
        }
        it->update();
        ++it;
    }
    // A finished stunt gives way to an empty one, whose priority of 0 no longer holds back the
    // next.
    if (currentStunt.active)
        currentStunt.update();
    else
        currentStunt = Stunt();
}

void StuntsManager::render(RenderManager& renderer) {
    if (currentStunt.active) currentStunt.render(renderer);
    if (gFinalScoreTimer <= 0) return;
    renderer.pushState();
    renderer.setColor(0xFF22DD22);
    fadeCombo(renderer);
    renderer.setBlendingMode(BLEND_NORMAL);
    renderer.enableColorMultiply();
    const std::string money = strFormat("$ %i", gFinalScoreShow);
    const float width = FONT_COMIC2 ? static_cast<float>(FONT_COMIC2->getStringWidth(money)) : 0;
    renderer.drawTextScaled(FONT_COMICANDY, money, 430 - width / 1.5f, 140, 1.5f, ALIGN_CENTER);
    renderer.setColor(0xFFFFFFFF);
    fadeCombo(renderer);
    if (!currentStunt.active) {
        Transform t;
        t.posX = 430;
        t.posY = 105;
        t.applyTranslation = true;
        praiseAnimator.render(renderer, t);
    }
    renderer.popState();
}

}  // namespace Framework
