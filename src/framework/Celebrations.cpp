/*
 * Marks a celebration as running for three seconds, and announces both its start and its end.
 */
#include "framework/Celebrations.h"

#include "platform/Haptics.h"

void Celebrations::fire() {
    ++m_burstID;
    m_isCelebrating = true;
    m_haptics.play(Haptics::Pattern::levelChange);
    m_endTask = m_clock.delay(3s, [this] {
        m_isCelebrating = false;
        emit changed();
    });
    emit changed();
}
