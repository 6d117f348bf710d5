// The program's entry point; filled in as the title menu and the game window land.
#include <SDL.h>

int main(int, char**) { return 0; }
