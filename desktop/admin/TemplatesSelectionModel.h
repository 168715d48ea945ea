#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>

// One custom device template of the source server as the template wizard lists it.
struct TemplateItem
{
    QString name;
    qint64 size = 0;
    QDateTime lastModified;
    bool checked = false;
};

// The source server's custom device templates with the marks of those to copy: name (with the mark), size and last
// change; the header's mark stands for all rows at once.
class TemplatesSelectionModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasValidSelection READ hasValidSelection NOTIFY selectionChanged)
    Q_PROPERTY(
        Qt::CheckState headerCheckState READ headerCheckState WRITE setHeaderCheckState NOTIFY headerCheckStateChanged)
public:
    enum Column { NameColumn = 0, SizeColumn = 1, LastModifiedColumn = 2, ColumnCount = 3 };

    explicit TemplatesSelectionModel(QObject *parent = nullptr);

    Q_INVOKABLE int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Q_INVOKABLE QVariant data(const QModelIndex &index, int role) const override;
    Q_INVOKABLE bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE void setHeaderCheckState(Qt::CheckState state);
    Qt::CheckState headerCheckState() const;
    bool hasValidSelection() const;
    void setTemplates(QList<TemplateItem> items);
    QStringList checkedTemplateNames() const;

signals:
    void selectionChanged();
    void headerCheckStateChanged();

private:
    QList<TemplateItem> m_templates;
};
