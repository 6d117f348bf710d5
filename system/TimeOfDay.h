#pragma once

// The second of the minute of the time of day, 0 to 59.
int SecondOfMinute();
