// The analysis of a grid entry now lives with the service frame, which the
// discipline services use too; this header keeps the school-life units'
// include.
#pragma once

#include "school/frame/SaisieGrilleAbsence.h"
