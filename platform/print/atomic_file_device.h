#pragma once

#include "model/file/atomic_file.h"

#include <QIODevice>
#include <string>
#include <vector>

// A write-only device over CAtomicFile, for writers that take a QIODevice
// (the PDF writer): the file takes its target's place only at Commit, and
// the first failure of any write is kept for Commit to report, since such
// writers do not look at what each write returned.
class CAtomicFileDevice : public QIODevice {
public:
    explicit CAtomicFileDevice(const std::string& path);
    ~CAtomicFileDevice() override;

    // Opens for writing only; Result() tells why it did not open.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Writes what is buffered and puts the file in place.
    FileResult Commit();
    // Writes what is buffered, for reading the file back from its temporary
    // path before it takes the target's place (or is given up).
    FileResult WrittenSoFar(std::string& temporaryPath);
    const FileResult& Result() const { return m_file.Status(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Flush();

    CAtomicFile m_file;
    std::vector<std::uint8_t> m_buffer;
};
