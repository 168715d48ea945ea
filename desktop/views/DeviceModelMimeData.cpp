#include "desktop/views/DeviceModelMimeData.h"

#include <QCoreApplication>
#include <algorithm>

const QString DeviceModelMimeData::TextFormat = QStringLiteral("text/plain");
const QString DeviceModelMimeData::DeviceTreeFormat = QStringLiteral("application/vnd.bremwick.desktop.devicetree");
const QString DeviceModelMimeData::ToastTitleFormat
    = QStringLiteral("application/vnd.bremwick.desktop.devicetree.toast.title");
const QString DeviceModelMimeData::ToastSummaryFormat
    = QStringLiteral("application/vnd.bremwick.desktop.devicetree.toast.summary");
const QString DeviceModelMimeData::ToastValidFormat
    = QStringLiteral("application/vnd.bremwick.desktop.devicetree.toast.valid");
const QString DeviceModelMimeData::ActionFormat = QStringLiteral("application/vnd.vraxdesktop.VraxTreeView.action");

DeviceModelMimeData::DeviceModelMimeData() = default;

QStringList DeviceModelMimeData::formats() const
{
    return { TextFormat, DeviceTreeFormat, ToastTitleFormat, ToastSummaryFormat, ToastValidFormat };
}

void DeviceModelMimeData::sortIndexes()
{
    // Row, then column, then the row's identity, so rows of equal number under different parents keep one order.
    std::stable_sort(
        m_indexes.begin(), m_indexes.end(), [](const QPersistentModelIndex &a, const QPersistentModelIndex &b) {
            if (a.row() != b.row())
                return a.row() < b.row();
            if (a.column() != b.column())
                return a.column() < b.column();
            return a.internalPointer() < b.internalPointer();
        });
}

void DeviceModelMimeData::invalidate(const QString &summary)
{
    m_valid = false;
    setData(ToastTitleFormat, QCoreApplication::translate("DevicesModel", "Invalid selection").toUtf8());
    setData(ToastSummaryFormat, summary.toUtf8());
}

void DeviceModelMimeData::setToast(const QString &title, const QString &summary)
{
    setData(ToastTitleFormat, title.toUtf8());
    setData(ToastSummaryFormat, summary.toUtf8());
    setData(ToastValidFormat, QByteArrayLiteral("1"));
}

#include "moc_DeviceModelMimeData.cpp"
