#include <cstdio>

int main()
{
    // The window and start-up sequence come with the application shell.
    std::puts("Vantorel: the engine is built, but there is no window yet.");
    return 0;
}
