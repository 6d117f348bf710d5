#pragma once

enum class MousePointer { Default, Hourglass };

// The screen's mouse pointer: the hourglass while the program is busy, the arrow
// otherwise. The cursors are made on first use and kept until ReleaseMouseCursors.
void ApplyMousePointer(MousePointer pointer);
// Frees the cursors made so far; SdlRuntime calls it before SDL stops.
void ReleaseMouseCursors();
