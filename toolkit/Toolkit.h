#pragma once

#include <functional>
#include <string>

// The toolkit as a whole: the program's loop, shutting down, the diagnostic trace.
namespace Toolkit {

// Hands events to the windows until stop says true or none of the toolkit's windows is
// loaded any more. A quit request from the system unloads every window.
void Run(const std::function<bool()>& stop);

// How many of the toolkit's windows are loaded.
int LoadedWindowCount();

// Closes the fonts; call before SDL stops.
void Shutdown();

// A diagnostic line for tests that drive the real program: appended to the file named by
// the environment variable WT_TRACE, when it is set; nothing otherwise.
void Trace(const std::string& line);

}  // namespace Toolkit
