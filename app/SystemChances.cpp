/*
 * Passes the second of the minute on from the system's time of day.
 */
#include "app/SystemChances.h"

#include "system/TimeOfDay.h"

int SystemChances::SecondOfMinute() {
    // The leading :: names the global function; without it this member would call itself.
    return ::SecondOfMinute();
}
