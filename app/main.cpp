/*
 * Prepares the heap, then hands `launch` the arguments after the program's name.
 */
#include <iostream>

#include "app/launch.h"
#include "platform/runtime/heap.h"

int main(int count, char** arguments) {
    platform::prepareHeap();
    return roadshow::launch({arguments + 1, arguments + count}, std::cout, std::cerr);
}
