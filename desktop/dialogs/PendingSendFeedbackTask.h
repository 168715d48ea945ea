#pragma once

#include "shared/BasePendingTask.h"

#include <QStringList>

// Sends the feedback messages that could not be sent at first once more, one server after the other, on the
// thread the application object gives it. A message whose server has no account any more stays on disk.
class PendingSendFeedbackTask : public BasePendingTask
{
    Q_OBJECT
public:
    PendingSendFeedbackTask(const QString &name, QObject *parent);

public slots:
    void start() override;
    void feedbackFinished();

private:
    void sendNext();

    QStringList m_pendingFolders;
};
