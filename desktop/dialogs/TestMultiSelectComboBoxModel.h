#pragma once

#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"

#include <QHash>

// The accounts as entries of a multi-select combo box, for the control gallery: each with a made-up count, and a long
// display text while nothing is ticked, so that elision can be seen.
class TestMultiSelectComboBoxModel : public AbstractMultiSelectComboBoxModel
{
    Q_OBJECT
public:
    explicit TestMultiSelectComboBoxModel(QObject *parent = nullptr);

    void setAccountIds(const QList<int> &ids);
    int count(int id) const { return m_counts.value(id); }

protected:
    QString dataName(const QVariant &dataPoint) const override;
    QString buildSelectedDisplayString(const Entries &entries) const override;

private:
    QHash<int, int> m_counts;
};
