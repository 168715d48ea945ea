#pragma once

#include "desktop/widgets/AbstractMultiSelectComboBoxModel.h"

// The object categories a full search may be narrowed to (probes, groups, devices, sensors); its owner sets them
// and switches on the rule that none ticked means all.
class SearchCategoryModel : public AbstractMultiSelectComboBoxModel
{
    Q_OBJECT
public:
    using AbstractMultiSelectComboBoxModel::AbstractMultiSelectComboBoxModel;

    QList<int> selectedCategoryTypes() const;

protected:
    QString dataName(const QVariant &dataPoint) const override;
    QString buildSelectedDisplayString(const Entries &entries) const override;
};
