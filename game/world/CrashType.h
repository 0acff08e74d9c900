#pragma once
// What a crashable prop is: Common props raise no crash event.
enum class CrashType { Common = 1, FireHydrant = 2, StreetLight = 3 };
