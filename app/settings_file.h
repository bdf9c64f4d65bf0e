#pragma once

namespace roadshow {

/// Applies settings.json from the data folder that the preferences have opened, if there is such a file.
/// Throws `std::runtime_error`, with a line that says what is wrong, if it is bad.
void loadSettings();

}  // namespace roadshow
