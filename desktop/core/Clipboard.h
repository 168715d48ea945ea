#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QMimeData;

// The tree clipboard of one window: cut, copy and paste work between the trees of that window only. The system
// clipboard receives just the plain text of copied objects.
class Clipboard
{
public:
    Clipboard();
    ~Clipboard();
    Clipboard(const Clipboard &) = delete;
    Clipboard &operator=(const Clipboard &) = delete;

    void clear();
    QByteArray data(const QString &format) const;
    bool hasFormat(const QString &format) const;
    bool hasMimeData() const;
    // Stays owned by the clipboard.
    QMimeData *mimeData() const;
    // Takes ownership and releases the data held before.
    void setMimeData(QMimeData *data);

private:
    std::unique_ptr<QMimeData> m_data;
};
