#include <iostream>

#include "app/launch.h"

int main(int count, char** arguments) {
    return roadshow::launch({arguments + 1, arguments + count}, std::cout, std::cerr);
}
