// The engine's words that most game files use, named one by one, with the headers that declare them.
// Anything else of the engine is written `platform::Name`, or a source file names it for itself with
// `using platform::Name;`.
#pragma once

#include "platform/animation/clips.h"
#include "platform/animation/particles.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/input/touch_area.h"
#include "platform/navigation/path_mover.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/minimap.h"
#include "platform/ui/overlay.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/vehicles/bike.h"
#include "platform/window/screen.h"

// Only named here; their headers stay with the files that use them.
namespace platform::prefs {}
namespace platform::web {}

namespace roadshow {

// The tree of objects and the components on them.
using platform::Component;
using platform::Contact;
using platform::find;
using platform::findAll;
using platform::findTagged;
using platform::Layer;
using platform::List;
using platform::Object;
using platform::Objects;
using platform::Operations;
using platform::Ref;
using platform::Template;

// A component's routines, and what they wait for.
using platform::nextFrame;
using platform::Routine;
using platform::seconds;

// Space: x right, y up, z forward, in metres and degrees.
using platform::AxisX;
using platform::AxisY;
using platform::AxisZ;
using platform::clamp01;
using platform::flat;
using platform::heading;
using platform::KmhPerMetreSecond;
using platform::Pi;
using platform::Quat;
using platform::signedAngle;
using platform::Spot;
using platform::unit;
using platform::Vec2;
using platform::Vec3;
using platform::yawOf;

// The world's services, its random numbers, its screen, and text made from numbers.
using platform::cached;
using platform::Dice;
using platform::dice;
using platform::formatted;
using platform::screen;
using platform::service;

// What a thing looks like.
using platform::Camera;
using platform::Clips;
using platform::Color;
using platform::Light;
using platform::MaterialRef;
using platform::Mesh;
using platform::MeshRef;
using platform::MeshRenderer;
using platform::Particles;
using platform::rgb;
using platform::Texture;
using platform::TextureRef;

// How it sounds.
using platform::AudioSource;
using platform::listener;
using platform::SoundRef;

// How it moves and meets others.
using platform::BikeController;
using platform::Body;
using platform::BoxCollider;
using platform::CarController;
using platform::castRay;
using platform::Ease;
using platform::Loop;
using platform::PathMover;
using platform::SphereCollider;
using platform::Tween;
using platform::Wheel;

// The overlay and the player's touches and keys.
using platform::Button;
using platform::Image;
using platform::Key;
using platform::MapIcon;
using platform::Minimap;
using platform::Sprite;
using platform::Text;
using platform::TouchArea;

// The engine's facilities that game code calls by name, as in `time::now()` or `prefs::integer(key)`.
namespace colors = platform::colors;
namespace input = platform::input;
namespace overlay = platform::overlay;
namespace prefs = platform::prefs;
namespace scene = platform::scene;
namespace time = platform::time;
namespace tween = platform::tween;
namespace web = platform::web;

}  // namespace roadshow
