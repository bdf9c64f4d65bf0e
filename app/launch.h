#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace roadshow {

/// Does what the arguments after the program's name ask, and returns the exit status. Whatever goes wrong is
/// told in one line on `errors`.
int launch(const std::vector<std::string>& arguments, std::ostream& output, std::ostream& errors);

}  // namespace roadshow
