#include "service/base/ServiceNebrix.h"
