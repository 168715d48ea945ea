#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QRegularExpression>
#include <QString>

namespace VraxConfigViewer {

namespace Storage {

// The handle of one node: its address in the in-memory storage; 0 names the invisible root.
using Id = quintptr;

// The record of one node. What a line shows is text followed by extraText; a search tests both.
struct Data
{
    Data() = default;
    Data(const QString &text, const QString &extraText)
        : text(text)
        , extraText(extraText)
    { }
    Data(const Data &) = default;
    Data &operator=(const Data &) = default;
    virtual ~Data() = default;

    QString text;
    // Shown in bold after text; kept apart so that no text of a file is ever taken for mark-up.
    QString extraText;
};

} // namespace Storage

// A tree of text nodes that the viewer shows and searches. Filled once by a reader, read-only afterwards.
class AbstractConfigStorage : public QObject
{
    Q_OBJECT
public:
    explicit AbstractConfigStorage(QObject *parent = nullptr)
        : QObject(parent)
    { }

    virtual Storage::Data data(Storage::Id id) const = 0;
    virtual Storage::Id addChild(Storage::Id parent, const Storage::Data &data) = 0;
    virtual bool hasChildren(Storage::Id id) const = 0;
    virtual QList<Storage::Id> children(Storage::Id id) const = 0;
    virtual Storage::Id parent(Storage::Id id) const = 0;

public slots:
    virtual void startSearch(const QRegularExpression &regExp) = 0;
    virtual void cancelSearch() = 0;

signals:
    // The matching nodes of the newest search, in document order.
    void searchFinished(const QList<VraxConfigViewer::Storage::Id> &ids);
};

} // namespace VraxConfigViewer
