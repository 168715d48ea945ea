#pragma once

#include "desktop/core/StatusStore.h"
#include "desktop/storage/VraxTypes.h"
#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"

#include <QMap>

// The eight sensor status groups with their counts; nothing ticked means every status.
class StatusFilterComboBoxModel : public AbstractMultiSelectComboBoxModel
{
    Q_OBJECT
public:
    explicit StatusFilterComboBoxModel(QObject *parent = nullptr);

    void updateCounts(const StatusStore &counts);
    QList<Vrax::RawStatus> selectedStatuses() const;

    // The raw statuses of a status group; the first is the group's representative.
    static QList<Vrax::RawStatus> groupStatuses(int group);

protected:
    QString dataName(const QVariant &dataPoint) const override;
    QString buildSelectedDisplayString(const Entries &entries) const override;
    QPixmap dataImage(const QVariant &dataPoint) const override;
    QList<QPixmap> buildDisplayImages(const Entries &entries, bool onlySelected) const override;

private:
    void fillCounts(const StatusStore &counts);

    QMap<int, int> m_counts;
};
