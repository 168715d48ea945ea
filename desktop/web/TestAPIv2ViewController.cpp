/*
 * Adds only its own type; the behaviour comes from the base class.
 */
#include "TestAPIv2ViewController.h"

TestAPIv2ViewController::TestAPIv2ViewController(QObject *parent)
    : DebugAccountsWindowViewController(parent)
{ }

#include "moc_TestAPIv2ViewController.cpp"
