#include "RuntimeError.h"
#include "Simulator.h"

#include <iostream>

int main()
{
    std::ios::sync_with_stdio(false);
    try {
        Simulator simulator;
        return simulator.run(std::cin, std::cout, std::cerr);
    } catch (rt::RuntimeError const& error) {
        // Start-up failed before any window existed (the alien picture).
        std::cerr << "alienball-sim: " << error.what() << '\n';
        return 1;
    }
}
