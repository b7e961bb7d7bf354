#include "service/ServiceNebrix.h"
