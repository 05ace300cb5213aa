#include <cstdio>

int main() {
    std::fputs("tocbatch: not yet built\n", stderr);
    return 2;
}
