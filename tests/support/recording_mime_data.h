#pragma once
// Data offered as another program's drag or clipboard offers them: the formats are listed
// without reading anything, and each read of one (as Qt's platforms fetch it from the other
// program) is recorded, with the type it was asked in: QByteArray for the bytes as they came,
// QString for a text decoded.

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMimeData>
#include <QStringList>
#include <QVariant>

namespace tintwright::testing {

class RecordingMimeData : public QMimeData {
  public:
    struct Read {
        QString format;
        QMetaType::Type as;
    };

    void Offer(const QString& format, const QByteArray& bytes) { offered_[format] = bytes; }
    const QList<Read>& reads() const { return reads_; }

    QStringList formats() const override { return offered_.keys(); }

  protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override {
        reads_.push_back({format, static_cast<QMetaType::Type>(type.id())});
        if (!offered_.contains(format)) return {};
        if (type.id() == QMetaType::QString) return QString::fromUtf8(offered_[format]);
        return offered_[format];
    }

  private:
    QMap<QString, QByteArray> offered_;
    mutable QList<Read> reads_;
};

}  // namespace tintwright::testing
