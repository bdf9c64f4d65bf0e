#include "platform/render/image_effect.h"

#include "platform/runtime/service.h"

namespace platform::resources {
namespace {

template <class Resource>
struct Shelf : std::map<std::string, Resource, std::less<>> {};

template <class Resource>
Resource lookUp(std::string_view name) {
    const auto& shelf = service<Shelf<Resource>>();
    const auto found = shelf.find(name);
    return found == shelf.end() ? nullptr : found->second;
}

}  // namespace

void addShader(std::string name, ShaderRef shader) {
    service<Shelf<ShaderRef>>()[std::move(name)] = std::move(shader);
}

void addTexture(std::string name, TextureRef texture) {
    service<Shelf<TextureRef>>()[std::move(name)] = std::move(texture);
}

ShaderRef shader(std::string_view name) {
    return lookUp<ShaderRef>(name);
}

TextureRef texture(std::string_view name) {
    return lookUp<TextureRef>(name);
}

// Drawing into a texture is part of every OpenGL ES 3 device, and the game starts on no other.
bool imageEffectsSupported() {
    return true;
}

}  // namespace platform::resources
