#pragma once

// Whether two lists hold the same elements in the same order. Qt 6.4 compares lists of numbers, pointers and
// enumerations with memcmp and hands it a null pointer when one side is empty and was never allocated while the
// other is empty but allocated: undefined, however harmless it is on today's compilers. Empty lists are settled
// before that comparison is reached.
template<typename List> bool sameElements(const List &left, const List &right)
{
    return left.size() == right.size() && (left.isEmpty() || left == right);
}
