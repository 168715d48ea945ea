// Precompiled header of the project's targets: the Qt headers nearly every source file includes.
#pragma once
#ifdef __cplusplus
#include <QtCore>
#include <QtGui>
#include <QtNetwork>
#include <QtWidgets>
#endif
