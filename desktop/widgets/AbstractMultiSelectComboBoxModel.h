/*
 * Offers one list of values and ticks to Qt views through item roles and to QML through properties
 * and invokable methods. The ticks are stored privately; subclasses read them and turn them into
 * text and pictures. selectionChanged is also the notifier of selectedDisplayString, so bindings
 * to that text refresh whenever it is emitted.
 */
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QVariant>

// The base of every list of ticked entries, for widgets and QML alike. It keeps the entries with their selection,
// one saved state for cancelling an edit, and the rule that selecting nothing means selecting everything (reverse
// null selection).
class AbstractMultiSelectComboBoxModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString selectedDisplayString READ getSelectedDisplayString NOTIFY selectionChanged)
    Q_PROPERTY(bool reverseNullSelection READ getReverseNullSelection WRITE setReverseNullSelection NOTIFY
            reverseNullSelectionChanged)
public:
    // The name shares Qt's display role, so a plain item view shows it without a special delegate.
    enum Roles { DataNameRole = Qt::DisplayRole, SelectedRole = 10, DataValueRole = 257, DataImageRole = 258 };
    using Entries = QList<QPair<QVariant, bool>>;

    explicit AbstractMultiSelectComboBoxModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setDataPoints(const QVariantList &dataPoints);
    QVariantList dataPoints() const;
    QVariantList selectedDataPoints() const;
    void setSelectedDataPoints(const QVariantList &dataPoints);

    Q_INVOKABLE void setDataPointAsSelected(const QVariant &dataPoint, bool selected);
    Q_INVOKABLE void setAllDataPointsAsSelected();
    Q_INVOKABLE void setAllDataPointsAsDeselected();
    Q_INVOKABLE void saveState();
    Q_INVOKABLE void restoreLastState();
    Q_INVOKABLE QString getSelectedDisplayString() const;
    Q_INVOKABLE QList<QPixmap> getDisplayImages(bool onlySelected) const;
    Q_INVOKABLE bool getReverseNullSelection() const;
    Q_INVOKABLE void setReverseNullSelection(bool reverse);

signals:
    void selectionChanged(const QString &selectedDisplayString);
    void reverseNullSelectionChanged(bool reverseNullSelection);

protected:
    virtual QString dataName(const QVariant &dataPoint) const = 0;
    // Gets the ticks as stored: under reverse null selection an empty selection arrives with every
    // flag false, not as everything selected.
    virtual QString buildSelectedDisplayString(const Entries &entries) const = 0;
    virtual QPixmap dataImage(const QVariant &dataPoint) const;
    virtual QList<QPixmap> buildDisplayImages(const Entries &entries, bool onlySelected) const;

    const Entries &entries() const { return mDataAndSelection; }

private:
    void emitSelectionChanged();

    Entries mDataAndSelection;
    // Holds one copy: another saveState() overwrites it, and restoring keeps it for a further
    // restore.
    Entries mSavedState;
    // Also decides how new entries start: ticked while false, unticked while true.
    bool mReverseNullSelection = false;
};
