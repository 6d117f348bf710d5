#pragma once

#include <functional>
#include <string>

// The toolkit as a whole: the program's loop, shutting down, the diagnostic trace.
namespace Toolkit {

// Hands events to the windows until none of the toolkit's windows is loaded and
// otherWindowOpen (a window of another kind, like the game window) says false too. A
// quit request from the system unloads every window.
void Run(const std::function<bool()>& otherWindowOpen = {});

// How many of the toolkit's windows are loaded.
int LoadedFormCount();

// Closes the fonts; call before SDL stops.
void Shutdown();

// A diagnostic line for tests that drive the real program: appended to the file named by
// the environment variable WT_TRACE, when it is set; nothing otherwise.
void Trace(const std::string& line);

}  // namespace Toolkit
