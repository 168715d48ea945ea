#pragma once

#include "desktop/api/BaseRequest.h"

// A request for one table of the server that the paged table model reads page by page: every page is a new GET
// with the same arguments and its own start and count.
class PagedTableRequest : public BaseRequest
{
    Q_OBJECT
public:
    using BaseRequest::BaseRequest;

    // Rows from start on, at most count of them ("*" for all).
    void go(int start, const QString &count) override = 0;
    void go(uint start, uint count) final;
    // All rows.
    void go() final;
};
