#pragma once

class QAccessibleInterface;

// Tells the screen readers on the accessibility bus that an item opened or closed. Qt's bridge to that bus passes
// on no change of the expanded state, so a reader would stay silent when a tree row opens under the keyboard; this
// sends the bus's own state-change signal for the item, from the bridge's connection so that the reader finds the
// item where the bridge serves it. Does nothing while no bridge is connected.
void signalExpandedState(QAccessibleInterface *item);
