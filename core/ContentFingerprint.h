#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// A 64-bit fingerprint of a byte stream and its length, fed in pieces of
// any size: the same bytes give the same value however they were cut. It
// tells whether a file still holds exactly the bytes read earlier; it is
// not a guard against anyone forging a collision.
class ContentFingerprint final
{
public:
    void add(QByteArrayView bytes);

    qint64 size() const { return m_size; }
    quint64 value() const;

    friend bool operator==(const ContentFingerprint &left, const ContentFingerprint &right)
    {
        return left.m_size == right.m_size && left.value() == right.value();
    }

private:
    quint64 m_state = 0x6A09E667F3BCC908ULL;
    quint64 m_pending = 0;
    int m_pendingCount = 0;
    qint64 m_size = 0;
};
