/*
 * Limits how often one object shakes, and keeps every shake centred on the same spot.
 */
#include "Game/Economy/Shaker.h"

#include "Game/Frameworks/Utilities/Utility.h"

void Shaker::Shake() {
    if (!target || (lastShake && !Time::HasReached(*lastShake + style.pause))) {
        return;
    }
    // Read before the first shake only, since later the object may be displaced by a shake still
    // running.
    if (!lastShake) {
        rest = target->anchoredPosition;
    }
    lastShake = Time::Now();
    ScriptExtension::Shake(target, style.seconds, style.stillSeconds, style.amplitude, rest).Forget();
}
