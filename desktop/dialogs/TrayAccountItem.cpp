/*
 * Zeroes an account's alarm counts while its stored alarms stay for comparison.
 */
#include "TrayAccountItem.h"

void TrayAccountItem::resetCounts()
{
    downCount = 0;
    newDownCount = 0;
    warningCount = 0;
    newWarningCount = 0;
}

#include "moc_TrayAccountItem.cpp"
