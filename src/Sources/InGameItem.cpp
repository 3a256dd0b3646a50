/*
 * Finds a pick-up's animation and reward in one table by its type, both when it is built and when
 * the bird touches it. A touch sends the bird the row's message, adds the floating text and ends
 * the item, while update ends one left behind.
 */
#include "Sources/InGameItem.h"

#include <iterator>
#include <string>

#include "Framework/ResourceHUB.h"
#include "Sources/EntityManager.h"
#include "Sources/Game_States/Game.h"
#include "Sources/PickupFeedback.h"
#include "Sources/Tolvo.h"

namespace Framework {

namespace {

struct Kind {
    int anim;     // of the bird's sprite
    int message;  // to the bird
    std::string text;
    unsigned int color;
};

// The type is the index, so the rows must follow PickupKind's order.
const Kind KINDS[] = {
    {TOLVO_ANIM_FUEL_CAN, MSG_FUEL_PICKED, "+ Fuel", 0xFFFF0000u},
    {TOLVO_ANIM_MONEY_BAG, MSG_MONEY_PICKED, strFormat("+ $%i", MONEY_BAG_VALUE), 0xFF00FF00u},
};

const Kind* kindOf(int type) { return type >= 0 && type < static_cast<int>(std::size(KINDS)) ? &KINDS[type] : nullptr; }

}  // namespace

InGameItem::InGameItem(const int& type, _TPoint<float> position, float) : itemType(type) {
    x = position.x;
    y = position.y;
    cullLeft = cullTop = cullWidth = cullHeight = 100;
    animator = AnimatorFL(SPRITE_TOLVO, -1, 60);
    if (const Kind* kind = kindOf(type)) {
        animator.setAnim(kind->anim, -1);
        animator.setLooped(true);
    }
    transform.scaleX = transform.scaleY = 0.8f;
    transform.applyScale = true;
    halfWidth = halfHeight = 30;
    collides = true;
    touchable = false;
}

void InGameItem::update() {
    const Tolvo* bird = Tolvo::spInstance;
    // At zoom 0.5 the limit is 600 world units; without a bird this test ends nothing.
    if (bird && x < bird->x - 300 / Game::sZoom) alive = false;
    animator.update();
}

void InGameItem::onCollision(Entity* other) {
    const Kind* kind = kindOf(itemType);
    if (!kind || other != Tolvo::spInstance) return;
    // The item must belong to a manager by now, as both calls go through it.
    manager->sendMessage(other, kind->message, 0, nullptr);
    manager->addEntity(new PickupFeedback(kind->text, Color(kind->color)));
    alive = false;
}

}  // namespace Framework
