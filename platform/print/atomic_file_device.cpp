#include "platform/print/atomic_file_device.h"

namespace {

// The PDF writer writes in small pieces; they reach the file in blocks.
constexpr std::size_t kBlock = 1 << 16;

} // namespace

CAtomicFileDevice::CAtomicFileDevice(const std::string& path) : m_file(path) {}

CAtomicFileDevice::~CAtomicFileDevice() = default;

bool CAtomicFileDevice::open(OpenMode mode) {
    if ((mode & ReadOnly) != 0 || !m_file.Open()) {
        return false;
    }
    m_buffer.reserve(kBlock);
    return QIODevice::open(mode | Unbuffered);
}

bool CAtomicFileDevice::Flush() {
    const bool written = static_cast<bool>(m_file.Write(m_buffer));
    m_buffer.clear();
    return written;
}

qint64 CAtomicFileDevice::readData(char*, qint64) {
    return -1;
}

qint64 CAtomicFileDevice::writeData(const char* data, qint64 size) {
    if (!m_file.Status()) {
        return -1;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data);
    m_buffer.insert(m_buffer.end(), bytes, bytes + size);
    if (m_buffer.size() >= kBlock && !Flush()) {
        return -1;
    }
    return size;
}

FileResult CAtomicFileDevice::WrittenSoFar(std::string& temporaryPath) {
    if (!m_buffer.empty()) {
        Flush();
    }
    temporaryPath = m_file.TemporaryPath();
    return m_file.Status();
}

FileResult CAtomicFileDevice::Commit() {
    if (!m_buffer.empty()) {
        Flush();
    }
    close();
    return m_file.Commit();
}
