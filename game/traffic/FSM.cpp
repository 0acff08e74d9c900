#include "traffic/FSM.h"
