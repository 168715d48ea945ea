#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"
#include "desktop/api/IMultiServerSettingsObjectVisitor.h"
#include "desktop/storage/VraxTypes.h"

// A group of a multi-server settings session. The editor edits devices only, so this kind has no server operations and
// is never created.
class MultiServerSettingsGroupObject : public MultiServerSettingsBaseObject
{
public:
    using MultiServerSettingsBaseObject::MultiServerSettingsBaseObject;

    int objectType() const override { return Vrax::GroupType; }
    void accept(IMultiServerSettingsObjectVisitor &visitor) override { visitor.visitGroupObject(this); }
};
