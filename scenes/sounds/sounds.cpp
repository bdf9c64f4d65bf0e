/*
 * Answers each function here with a new default-constructed Sound: nothing is synthesised and
 * nothing is kept between calls, so calling click twice gives two separate objects. The kind
 * passed to engine or horn has no effect on the result. The functions that noises.cpp, signals.cpp
 * and tune.cpp define have the same signatures as their namesakes here, so one program can link
 * either this file or those three, but not both.
 */
#include "scenes/sounds/sounds.h"

namespace roadshow::sounds {
SoundRef engine(Engine) {
    return std::make_shared<Sound>();
}
SoundRef horn(Horn) {
    return std::make_shared<Sound>();
}
SoundRef hydraulics() {
    return std::make_shared<Sound>();
}
SoundRef rain() {
    return std::make_shared<Sound>();
}
SoundRef tune() {
    return std::make_shared<Sound>();
}
SoundRef click() {
    return std::make_shared<Sound>();
}
SoundRef beep() {
    return std::make_shared<Sound>();
}
SoundRef tick() {
    return std::make_shared<Sound>();
}
SoundRef countdown() {
    return std::make_shared<Sound>();
}
SoundRef cash() {
    return std::make_shared<Sound>();
}
SoundRef win() {
    return std::make_shared<Sound>();
}
SoundRef lose() {
    return std::make_shared<Sound>();
}
SoundRef coin() {
    return std::make_shared<Sound>();
}
SoundRef pickup() {
    return std::make_shared<Sound>();
}
SoundRef ring() {
    return std::make_shared<Sound>();
}
SoundRef whoosh() {
    return std::make_shared<Sound>();
}
SoundRef bump() {
    return std::make_shared<Sound>();
}
SoundRef crash() {
    return std::make_shared<Sound>();
}
SoundRef splash() {
    return std::make_shared<Sound>();
}
SoundRef firework() {
    return std::make_shared<Sound>();
}
SoundRef shot() {
    return std::make_shared<Sound>();
}
SoundRef missile() {
    return std::make_shared<Sound>();
}
SoundRef cannon() {
    return std::make_shared<Sound>();
}
SoundRef explosion() {
    return std::make_shared<Sound>();
}
SoundRef growl() {
    return std::make_shared<Sound>();
}
}  // namespace roadshow::sounds
