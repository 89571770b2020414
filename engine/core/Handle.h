#pragma once
// Weak handles live with the object base.
#include "engine/core/Object.h"
