#pragma once

#include <QMimeData>
#include <QPersistentModelIndex>

// The rows of a device-tree drag, cut or copy. The rows travel as persistent indexes, so the object means something
// only inside this process; other programs see the plain web-page address alone.
class DeviceModelMimeData : public QMimeData
{
    Q_OBJECT

public:
    static const QString TextFormat;
    static const QString DeviceTreeFormat;
    static const QString ToastTitleFormat;
    static const QString ToastSummaryFormat;
    static const QString ToastValidFormat;
    static const QString ActionFormat;

    DeviceModelMimeData();

    QStringList formats() const override;

    QList<QPersistentModelIndex> indexes() const { return m_indexes; }
    void appendIndex(const QPersistentModelIndex &index) { m_indexes.append(index); }
    void sortIndexes();
    bool isValid() const { return m_valid; }
    // Once a selection is found unusable it stays so; the toast says why.
    void invalidate(const QString &summary);
    void setToast(const QString &title, const QString &summary);

private:
    QList<QPersistentModelIndex> m_indexes;
    bool m_valid = true;
};
