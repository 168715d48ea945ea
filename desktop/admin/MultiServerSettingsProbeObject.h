#pragma once

#include "desktop/admin/MultiServerSettingsBaseObject.h"
#include "desktop/api/IMultiServerSettingsObjectVisitor.h"
#include "desktop/storage/VraxTypes.h"

// A probe of a multi-server settings session. The editor edits devices only, so this kind has no server operations and
// is never created.
class MultiServerSettingsProbeObject : public MultiServerSettingsBaseObject
{
public:
    using MultiServerSettingsBaseObject::MultiServerSettingsBaseObject;

    int objectType() const override { return Vrax::ProbeType; }
    void accept(IMultiServerSettingsObjectVisitor &visitor) override { visitor.visitProbeObject(this); }
};
