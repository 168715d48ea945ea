/*
 * Builds a zip archive in memory by giving minizip file callbacks that work on a byte buffer. The
 * first addFile() opens the archive through Private::start(), later calls append entries, and
 * finish() closes it and hands over the bytes. The open flag ties these together: it decides
 * whether addFile() starts an archive and whether finish() and the destructor have one to close.
 */
#include "Zipper.h"

#include <QDateTime>
#include <cstring>
#include <minizip/zip.h>

// minizip writes through file functions; these keep the archive in a byte buffer with a position of its own, so
// that minizip can go back and fill in an entry's sizes after its data.
struct Zipper::Private
{
    bool open = false;
    zipFile handle = nullptr;
    QByteArray buffer;
    qint64 position = 0;

    static voidpf ZCALLBACK openBuffer(voidpf opaque, const char *, int) { return opaque; }

    static uLong ZCALLBACK readBuffer(voidpf opaque, voidpf, void *data, uLong size)
    {
        auto *self = static_cast<Private *>(opaque);
        // A position at or past the end leaves 0 bytes, so the count never becomes negative.
        const qint64 available = qMax<qint64>(0, self->buffer.size() - self->position);
        const qint64 count = qMin<qint64>(available, qint64(size));
        std::memcpy(data, self->buffer.constData() + self->position, size_t(count));
        self->position += count;
        return uLong(count);
    }

    static uLong ZCALLBACK writeBuffer(voidpf opaque, voidpf, const void *data, uLong size)
    {
        auto *self = static_cast<Private *>(opaque);
        // Grows the buffer only past its end: with 100 bytes held, 4 bytes at position 14
        // overwrite 14 to 17, while 4 at position 98 grow it to 102.
        const qint64 end = self->position + qint64(size);
        if (end > self->buffer.size())
            self->buffer.resize(end);
        std::memcpy(self->buffer.data() + self->position, data, size_t(size));
        self->position = end;
        return size;
    }

    static long ZCALLBACK tellBuffer(voidpf opaque, voidpf) { return long(static_cast<Private *>(opaque)->position); }

    static long ZCALLBACK seekBuffer(voidpf opaque, voidpf, uLong offset, int origin)
    {
        auto *self = static_cast<Private *>(opaque);
        qint64 base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            base = self->position;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            base = self->buffer.size();
        else if (origin != ZLIB_FILEFUNC_SEEK_SET)
            return -1;
        self->position = base + qint64(offset);
        return 0;
    }

    // Leaves the buffer alone, because finish() takes the bytes after zipClose() is done with the
    // file.
    static int ZCALLBACK closeBuffer(voidpf, voidpf) { return 0; }
    static int ZCALLBACK bufferError(voidpf, voidpf) { return 0; }

    bool start()
    {
        buffer.clear();
        position = 0;
        zlib_filefunc_def functions {};
        functions.zopen_file = &Private::openBuffer;
        functions.zread_file = &Private::readBuffer;
        functions.zwrite_file = &Private::writeBuffer;
        functions.ztell_file = &Private::tellBuffer;
        functions.zseek_file = &Private::seekBuffer;
        functions.zclose_file = &Private::closeBuffer;
        functions.zerror_file = &Private::bufferError;
        // The callbacks get this pointer back and find buffer and position through it.
        functions.opaque = this;
        handle = zipOpen2("memory", APPEND_STATUS_CREATE, nullptr, &functions);
        open = handle != nullptr;
        return open;
    }
};

Zipper::Zipper(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{ }

// An unfinished archive is closed while d still exists, since closing writes through the callbacks
// into its buffer.
Zipper::~Zipper()
{
    if (d->open)
        zipClose(d->handle, nullptr);
}

quint32 Zipper::dosDateTime(const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    if (date.year() < 1980)
        return 0;
    // Date in the high 16 bits, time in the low: 2024-03-15 10:30:45 packs 44, 3, 15, 10, 30 and
    // 22 into 0x586F53D6.
    return quint32(date.year() - 1980) << 25 | quint32(date.month()) << 21 | quint32(date.day()) << 16
        | quint32(clock.hour()) << 11 | quint32(clock.minute()) << 5 | quint32(clock.second() / 2);
}

bool Zipper::addFile(const QString &name, const QByteArray &data)
{
    if (!d->open && !d->start())
        return false;
    zip_fileinfo info {};
    info.dosDate = dosDateTime(QDateTime::currentDateTime());
    const QByteArray latin1Name = name.toLatin1();
    if (zipOpenNewFileInZip(d->handle, latin1Name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9)
        != ZIP_OK)
        return false;
    // A short write or a failed close leaves a damaged entry: the caller must know its archive is incomplete.
    const bool written = zipWriteInFileInZip(d->handle, data.constData(), unsigned(data.size())) == ZIP_OK;
    // Runs even when the write failed, so that the entry does not stay open.
    const bool closed = zipCloseFileInZip(d->handle) == ZIP_OK;
    return written && closed;
}

QByteArray Zipper::finish()
{
    if (!d->open)
        return QByteArray();
    // Closing writes the zip's central directory, so the buffer is complete only after this call.
    zipClose(d->handle, nullptr);
    d->open = false;
    d->handle = nullptr;
    QByteArray archive;
    // The swap hands over the bytes without a copy and leaves the buffer empty.
    archive.swap(d->buffer);
    return archive;
}

#include "moc_Zipper.cpp"
