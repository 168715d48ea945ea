#pragma once

#include "desktop/widgets/controls/AppMessageType.h"

#include <QObject>

class EventBus;

// Announces a written file ("File Saved", its name and folder, "Open Folder") to the page that saved it, as a notice
// of the page's own kind.
class FileSaveToast : public QObject
{
    Q_OBJECT
public:
    FileSaveToast(const QString &filePath, Vrax::AppMessageType kind, QObject *parent = nullptr);

private:
    EventBus *m_eventBus;
};
