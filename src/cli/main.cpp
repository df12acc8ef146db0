// mirax-cli: the Mirax core from a terminal.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("mirax-cli %s\n", MIRAX_VERSION);
        return 0;
    }
    std::fprintf(stderr, "Użycie: mirax-cli --version\n");
    return 2;
}
