/*
 * Grants awards from the tour's table in CommonData and announces them through one shared banner.
 * A grant passes grantable and then either starts an award's timer or marks it got at once. The
 * per-frame update runs the timers down, turns a finished announcement into a got award and picks
 * the banner's animation; render reads that same state and changes no award. No separate queue
 * exists: an award that is not got and has a positive timer is waiting or being announced.
 */
#include "Sources/AwardsManager.h"

#include <algorithm>
#include <utility>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Resource_Manager/ResourceManager.h"
#include "Framework/Utils.h"
#include "Sources/CommonData.h"
#include "Sources/GameData.h"

namespace Framework {

namespace {

constexpr float ANNOUNCEMENT_SECONDS = 3.0f;
constexpr float NAME_SHOWN_BELOW = 2.0f;  // seconds of announcement left
constexpr int SHOWING = 0, CLOSING = 1;   // the banner's animations
constexpr unsigned int NAME_COLOR = 0xFF1C45CEu;

}  // namespace

// The first call builds the banner from whatever SPRITE_ACHIEVE holds at that moment.
AwardsManager* AwardsManager::getInstance() {
    static AwardsManager* spInstance = new AwardsManager();
    return spInstance;
}

AwardsManager::AwardsManager() { resetBanner(); }

void AwardsManager::resetBanner() {
    mBanner = AnimatorFL(SPRITE_ACHIEVE, -1, 60);
    // Closing and stopped together are what render takes as hidden; either the showing animation
    // or a playing one would be drawn.
    mBanner.setAnim(CLOSING, -1);
    mBanner.stop();
}

void AwardsManager::update() {
    int got = 0;
    bool running = false, ended = false;
    for (auto& entry : CommonData::getInstance()->awards) {
        Award& award = entry.second;
        if (award.got) {
            ++got;
        } else if (!running && award.bannerTimer > 0.0f) {
            // One timer runs per frame, the others keep their full time. At 1/60 s a step, 3
            // seconds last about 180 updates, and the name appears after about 60.
            award.bannerTimer -= FRAME_TIME;
            if (award.bannerTimer > 0.0f)
                running = true;
            else
                award.got = ended = true;  // counted from the next frame on
        }
    }
    // Recounted from the flags each frame, so silent grants and a refilled table need no
    // bookkeeping of their own.
    GameData::getInstance()->awardsGot = got;

    if (running || ended) {
        mBanner.setAnim(SHOWING, -1);
    } else if (mBanner.currentAnim == SHOWING) {
        // Reached one update after the last announcement ended; the changed animation keeps this
        // branch from restarting the closing on later frames.
        mBanner.setAnim(CLOSING, -1);
        mBanner.play();
    }
    mBanner.update();
}

void AwardsManager::render(RenderManager& renderer) {
    if (mBanner.currentAnim != SHOWING && mBanner.playState != ANIM_PLAYING) return;
    renderer.setBlendingMode(BLEND_NORMAL_UNTINTED);
    Transform at;
    at.posX = 240;
    at.posY = 250;
    at.applyTranslation = true;
    mBanner.render(renderer, at);

    // The award being announced, once it has shown for a second.
    const auto& awards = CommonData::getInstance()->awards;
    const auto named = std::find_if(awards.begin(), awards.end(), [](const auto& entry) {
        const Award& award = entry.second;
        return !award.got && award.bannerTimer > 0.0f && award.bannerTimer < NAME_SHOWN_BELOW;
    });
    if (named == awards.end()) return;
    renderer.pushState();
    renderer.enableColorMultiply();
    renderer.setColor(Color(NAME_COLOR));
    renderer.drawText(FONT_COMIC2, named->second.name, 265, 260, ALIGN_CENTER);
    renderer.popState();
}

void AwardsManager::addAward(std::string name, std::string description, int reward, std::string serviceId,
                             int countryIndex) {
    Award award;
    // Copied, not moved, because name is still needed as the map key below.
    award.name = name;
    award.description = std::move(description);
    award.reward = reward;
    award.serviceId = std::move(serviceId);
    award.countryIndex = countryIndex;
    CommonData::getInstance()->awards.insert_or_assign(std::move(name), std::move(award));
}

void AwardsManager::clearAwards() { CommonData::getInstance()->awards.clear(); }

bool AwardsManager::setAward(const std::string& name) {
    Award* award = grantable(name);
    if (!award) return false;
    award->bannerTimer = ANNOUNCEMENT_SECONDS;
    award->pending = true;  // its money waits to be cashed in
    mBanner.play();
    return true;
}

bool AwardsManager::setAwardSilent(const std::string& name) {
    Award* award = grantable(name);
    if (!award) return false;
    award->got = true;
    award->pending = false;
    return true;
}

Award* AwardsManager::getAward(const std::string& name) {
    SystemOut::getInstance()->write("Getting award... " + name);
    auto& awards = CommonData::getInstance()->awards;
    auto found = awards.find(name);
    // The pointer leads into the table: later additions leave it valid, clearAwards does not.
    return found == awards.end() ? nullptr : &found->second;
}

void AwardsManager::syncWithOpenFeint() { SystemOut::getInstance()->write("Syncing with OF"); }

void AwardsManager::reloadAwardsSprite() {
    // The banner rebuilt below is the only user of the copy it replaces.
    SPRITE_ACHIEVE = static_cast<SpriteFL*>(
        ResourceManager::getInstance()->getResourceAnew("SPRITEFL", "Common/Achieve", SPRITE_ACHIEVE));
    resetBanner();
}

Award* AwardsManager::grantable(const std::string& name) {
    CommonData* data = CommonData::getInstance();
    auto found = data->awards.find(name);
    if (found == data->awards.end()) {
        // The progress file keeps the flags by position in the table: never add to it here.
        SystemOut::getInstance()->write("-> No award named " + name);
        return nullptr;
    }
    Award& award = found->second;
    // A positive timer refuses a repeated grant, which would otherwise restart the countdown at 3
    // seconds.
    if (award.got || award.bannerTimer > 0.0f) return nullptr;
    const int country = award.countryIndex;
    // The range tests must come first, as they guard the indexing: with 5 countries, -1 and 5 are
    // both refused.
    if (country < 0 || country >= static_cast<int>(data->countries.size()) || data->countries[country].locked)
        return nullptr;
    return &award;
}

}  // namespace Framework
