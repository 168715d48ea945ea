#pragma once

#include "desktop/viewkit/BaseNavigationParameters.h"

// The row the libraries view selects: a library, or a node inside it given by its path of ids.
class LibrariesNavigationParameters : public BaseNavigationParameters
{
public:
    static LibrariesNavigationParameters *create();

    LibrariesNavigationParameters *setItemId(int itemId);
    LibrariesNavigationParameters *setParentId(int parentId);
    LibrariesNavigationParameters *setRootId(int rootId);
    // With selectLibrary the library row itself is selected and the ids below it are ignored.
    LibrariesNavigationParameters *setLibrary(int libraryId, bool selectLibrary);

    int itemId() const { return m_itemId; }
    int parentId() const { return m_parentId; }
    int rootId() const { return m_rootId; }
    int libraryId() const { return m_libraryId; }
    bool selectLibrary() const { return m_selectLibrary; }

    bool isEqual(const BaseNavigationParameters *other) const override;

private:
    LibrariesNavigationParameters() = default;

    int m_itemId = -1;
    int m_parentId = -1;
    int m_rootId = -1;
    int m_libraryId = -1;
    bool m_selectLibrary = false;
};
