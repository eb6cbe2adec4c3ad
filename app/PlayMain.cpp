#include "app/Player.h"

#include <iostream>

int main(int argc, char** argv) { return qm::PlayerMain(argc, argv, std::cout, std::cerr); }
