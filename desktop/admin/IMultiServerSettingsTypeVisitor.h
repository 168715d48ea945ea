/*
 * Declares one pure virtual visit method per setting class, so a new kind of setting added here
 * stops each concrete visitor from compiling until it handles that kind. The setting classes are
 * only forward-declared; an implementation includes the headers of those it really uses.
 */
#pragma once

class SectionSetting;
class StringEditSetting;
class StringInformationSetting;
class StringPasswordSetting;
class StringRadioSetting;
class StringComboSetting;
class StringLookuplistSetting;
class StringDateTimeSetting;
class ArrayTagsSetting;
class IntegerSetting;
class StringIconSetting;
class UnknownSetting;

// Lets the editor build the widget of each setting kind without testing types: every setting's accept calls the
// visit of its own kind.
class IMultiServerSettingsTypeVisitor
{
public:
    virtual void visitSectionType(SectionSetting &setting) = 0;
    virtual void visitStringEditType(StringEditSetting &setting) = 0;
    virtual void visitStringInformationType(StringInformationSetting &setting) = 0;
    virtual void visitStringPasswordType(StringPasswordSetting &setting) = 0;
    virtual void visitStringRadioType(StringRadioSetting &setting) = 0;
    virtual void visitStringComboType(StringComboSetting &setting) = 0;
    virtual void visitStringLookuplistType(StringLookuplistSetting &setting) = 0;
    virtual void visitStringDateTimeType(StringDateTimeSetting &setting) = 0;
    virtual void visitArrayTagsType(ArrayTagsSetting &setting) = 0;
    virtual void visitIntegerType(IntegerSetting &setting) = 0;
    virtual void visitStringIconType(StringIconSetting &setting) = 0;
    virtual void visitUnknownType(UnknownSetting &setting) = 0;

protected:
    // Protected and not virtual: a visitor cannot be deleted through this interface, so its owner
    // must destroy it through the concrete type.
    ~IMultiServerSettingsTypeVisitor() = default;
};
