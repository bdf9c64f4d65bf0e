#pragma once

namespace roadshow {

/// Puts the shader and the texture that `Clay_Shader` looks for among the resources. A scene that uses the
/// effect calls it while it is being built.
void addClayResources();

}  // namespace roadshow
