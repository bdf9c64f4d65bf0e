// Every sound of the game. Each is synthesised at its first use, and all are matched in loudness, so a source
// can play them at full volume.
#pragma once

#include "core/state/engine.h"
#include "platform/audio/audio.h"

namespace roadshow::sounds {

enum class Engine {
    Scooter,
    DirtBike,
    Cruiser,
    SportBike,
    SmallCar,
    BigCar,
    SportsCar,
    TukTuk,
    Diesel,
    Boat
};
enum class Horn { Bike, Car, Truck, Ship, Bell };

// Seamless loops.
SoundRef engine(Engine kind);  ///< A fast idle at pitch 1; good from 0.7 to 2.5.
SoundRef hydraulics();
SoundRef siren();
SoundRef rain();
SoundRef tune();

// Screens.
SoundRef click();
SoundRef beep();
SoundRef tick();
SoundRef countdown();  ///< Three pips a second apart, then a higher one for the start.
SoundRef cash();
SoundRef win();
SoundRef lose();

// The road.
SoundRef horn(Horn kind = Horn::Car);
SoundRef coin();
SoundRef pickup();
SoundRef ring();  ///< Passing through a ring or a checkpoint.
SoundRef whoosh();
SoundRef bump();
SoundRef crash();
SoundRef splash();
SoundRef firework();

// Fights.
SoundRef shot();
SoundRef missile();
SoundRef cannon();
SoundRef explosion();
SoundRef growl();

}  // namespace roadshow::sounds
