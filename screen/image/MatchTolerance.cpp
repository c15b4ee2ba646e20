/*
 * Defines the one shared tolerance, starting at 0: exact channel matches.
 */
#include "MatchTolerance.h"

int MatchTolerance = 0;
