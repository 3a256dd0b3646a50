#pragma once

#include "Framework/Utils.h"
#include "Sources/Entity.h"

namespace Framework {

class SpriteFL;

// A piece of scenery that plays one animation of a sprite, such as a launcher on the cliff top, and
// goes once it has been out of sight after its first second. A launch behaviour that reads its props
// holds them: a held prop stays, in sight or not, until it is let go.
class Prop : public Entity {
public:
    Prop(SpriteFL* sprite, int anim, float zOrder, _TPoint<float> pos);

    void update() override;

    float age = 0;      // seconds since it was made
    bool held = false;  // a behaviour still reads it: it does not go when out of sight
};

}  // namespace Framework
