#include "traffic/AICrossingDetectAIEnter.h"
