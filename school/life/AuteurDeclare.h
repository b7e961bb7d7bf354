// The author hooks now live with the service frame, which the teaching
// services use too; this header keeps the school-life units' include.
#pragma once

#include "school/frame/AuteurDeclare.h"
