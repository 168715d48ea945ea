#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

class QDateTime;

// Collects named byte arrays into one zip archive held in memory: each entry deflated at level 9 and stamped with
// the local time. finish() hands back the archive; a later addFile() starts a new one.
class Zipper : public QObject
{
    Q_OBJECT
public:
    explicit Zipper(QObject *parent = nullptr);
    ~Zipper() override;

    // False when the archive or the entry cannot be opened, or the data cannot be written or the entry closed.
    bool addFile(const QString &name, const QByteArray &data);
    QByteArray finish();

    // The MS-DOS form of a local time as zip entries carry it: seconds in steps of two, 0 before 1980.
    static quint32 dosDateTime(const QDateTime &time);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
