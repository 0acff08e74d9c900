/*
 * Requests an interstitial on each click, with no pacing here.
 */
#include "platform/FullScreen_OnClick.h"

#include "platform/Platform.h"

void FullScreen_OnClick::OnClick() { Platform::ShowFullScreenSmall(); }
