#include "progress/PlayerCarManage.h"

const std::array<std::string, 8> PlayerCarManage::CAR_NAME = {"Lykan", "RollsRoyce",  "Hummer",  "Dodge",
                                                              "GMC",   "Lamborghini", "Bentley", "Porsche"};
