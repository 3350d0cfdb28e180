#include <cstdio>

int main() {
    std::puts("NEBO");
    return 0;
}
