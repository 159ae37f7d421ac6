// Prints where the program at the given path finds its help file, so the
// install test can ask it of an installed executable.

#include "platform/help/help_file.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kelvora_find_help EXECUTABLE\n";
        return 2;
    }
    std::cout << FindHelpFile(argv[1]) << '\n';
    return 0;
}
