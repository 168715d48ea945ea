#pragma once

#include "DebugAccountsWindowViewController.h"

// The APIv2 test window lists the same accounts, each with what its server reports of the second API.
class TestAPIv2ViewController : public DebugAccountsWindowViewController
{
    Q_OBJECT

public:
    explicit TestAPIv2ViewController(QObject *parent = nullptr);
};
