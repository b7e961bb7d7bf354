// The kinds of audience, beside the kinds of web space they map from.
#pragma once

#include "school/model/core/Type_GenreInternetPublic.h"
