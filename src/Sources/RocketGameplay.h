#pragma once

#include "Sources/Entity.h"

namespace Framework {

class Tolvo;

// The flight model of the rocket-class gear (fireworks, missile, turbo), the protagonist's flight
// behaviour while that gear burns. For now it gives no thrust; it only keeps the bird's rocketOn.
class RocketGameplay : public Entity {
public:
    explicit RocketGameplay(Tolvo* owner);
    // The rocket is off, and its layers go, whenever the behaviour is deleted.
    ~RocketGameplay() override;

    // The rocket burns from the moment it becomes the flight behaviour.
    void initialize() override;

    Tolvo* owner;  // not owned
};

}  // namespace Framework
