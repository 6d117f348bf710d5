#pragma once

// The program's request to quit, from the system: SIGTERM, SIGINT or SIGHUP (the desktop
// session ending), or the window system's own quit request. Once made it stays made; every
// loop of the program looks at it at least ten times a second and winds down: a running
// game ends as its close request ends it (its score is committed), then the program exits.
void InstallQuitSignals();
void RequestQuit();
bool QuitRequested();
