#include "learner.h"
#include "testmain.h"
