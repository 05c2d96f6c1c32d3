#pragma once
// A text field of a fixed capacity of N bytes of UTF-8, held inline so that a record is a plain
// value that copies whole. Storing never fails: a text that does not fit keeps its first N bytes,
// cut back to the last whole character so that no UTF-8 sequence is ever split.
#include <QByteArray>
#include <QString>

#include <cstring>
#include <ostream>

namespace modDataType {

namespace detail {
// Largest length <= capacity at which `utf8` (size bytes) can be cut without splitting a character:
// a cut is clean when the first byte left out is not a continuation byte (10xxxxxx).
inline int utf8CutLength(const char* utf8, int size, int capacity)
{
    if (size <= capacity)
        return size;
    int n = capacity;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

inline bool sameTextIgnoringCase(const char* a, int aSize, const char* b, int bSize)
{
    if (aSize == bSize && std::memcmp(a, b, static_cast<size_t>(aSize)) == 0)
        return true;
    return QString::fromUtf8(a, aSize).compare(QString::fromUtf8(b, bSize), Qt::CaseInsensitive) == 0;
}
}  // namespace detail

template <int N>
class FixedText {
    static_assert(N > 0, "a text field needs a capacity");

public:
    static constexpr int capacity = N;

    FixedText() = default;
    FixedText(const QString& text) { Set(text); }                 // NOLINT: implicit on purpose
    FixedText(const char* utf8) { setUtf8(utf8, utf8 ? int(std::strlen(utf8)) : 0); }  // NOLINT
    template <int M>
    FixedText(const FixedText<M>& other) { setUtf8(other.data(), other.size()); }       // NOLINT

    FixedText& operator=(const QString& text) { Set(text); return *this; }
    FixedText& operator=(const char* utf8)
    {
        setUtf8(utf8, utf8 ? int(std::strlen(utf8)) : 0);
        return *this;
    }
    template <int M>
    FixedText& operator=(const FixedText<M>& other)
    {
        setUtf8(other.data(), other.size());
        return *this;
    }

    // The text exactly as stored: nothing is added or padded.
    QString Get() const { return QString::fromUtf8(bytes_, length_); }
    operator QString() const { return Get(); }  // NOLINT: `QString s = rec.Field;`

    void Set(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        setUtf8(utf8.constData(), int(utf8.size()));
    }
    // Stores `size` bytes of UTF-8 (cut at a character boundary when longer than the capacity).
    void setUtf8(const char* utf8, int size)
    {
        length_ = (utf8 && size > 0) ? detail::utf8CutLength(utf8, size, N) : 0;
        if (length_ > 0)
            std::memcpy(bytes_, utf8, static_cast<size_t>(length_));
        std::memset(bytes_ + length_, 0, static_cast<size_t>(N - length_));
    }
    void clear() { setUtf8(nullptr, 0); }

    bool empty() const { return length_ == 0; }
    bool isEmpty() const { return length_ == 0; }
    int size() const { return length_; }  // in bytes
    const char* data() const { return bytes_; }
    QByteArray toUtf8() const { return QByteArray(bytes_, length_); }

    // Equality follows the program's text comparison: letter case is ignored ("Stock" equals
    // "STOCK"). Use Get() with QString's own operators where the exact letters matter.
    friend bool operator==(const FixedText& a, const QString& b)
    {
        const QByteArray utf8 = b.toUtf8();
        return detail::sameTextIgnoringCase(a.bytes_, a.length_, utf8.constData(), int(utf8.size()));
    }
    friend bool operator==(const FixedText& a, const char* b)
    {
        return detail::sameTextIgnoringCase(a.bytes_, a.length_, b ? b : "", b ? int(std::strlen(b)) : 0);
    }
    template <int M>
    friend bool operator==(const FixedText& a, const FixedText<M>& b)
    {
        return detail::sameTextIgnoringCase(a.data(), a.size(), b.data(), b.size());
    }

    friend std::ostream& operator<<(std::ostream& out, const FixedText& t)
    {
        return out.write(t.bytes_, t.length_);
    }

private:
    char bytes_[N] = {};
    int length_ = 0;
};

}  // namespace modDataType
