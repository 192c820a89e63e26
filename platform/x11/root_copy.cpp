#include "platform/x11/root_copy.h"

#include <QRegion>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <utility>

#include "platform/x11/x_error.h"

namespace tintwright::platform {
namespace {

// The copy comes in bands of rows. Into shared memory every band is asked for at once, so that
// the server writes the next band while this thread converts the last one; bands of about this
// size leave only the last one's conversion after the server's copy.
constexpr std::size_t kSegmentBandBytes = std::size_t{4} << 20;
// Through the socket two bands of about this size are asked for at a time: a reply as large as
// the screen would be memory the C library keeps once freed (pixel_memory.h).
constexpr std::size_t kSocketBandBytes = std::size_t{1} << 20;
constexpr int kSocketBandsAhead = 2;

constexpr std::uint32_t kBlack = 0xFF000000u;

// Qt's RGB32 on memory the image holds a share of; the memory goes when the image's last copy
// does.
QImage ImageOn(std::shared_ptr<PixelMemory> memory, QSize size, std::size_t rowBytes) {
    auto* share = new std::shared_ptr<PixelMemory>(std::move(memory));
    QImage image((*share)->Data(), size.width(), size.height(), static_cast<qsizetype>(rowBytes),
                 QImage::Format_RGB32,
                 [](void* held) { delete static_cast<std::shared_ptr<PixelMemory>*>(held); },
                 share);
    if (image.isNull()) delete share;
    return image;
}

std::uint32_t* Row(QImage& image, int y) {
    return reinterpret_cast<std::uint32_t*>(image.scanLine(y));
}

void BlackOutside(QImage& image, QRect area, const std::vector<QRect>& monitors) {
    QRegion outside(area);
    for (const QRect& monitor : monitors) outside -= monitor;
    for (const QRect& part : outside) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            std::uint32_t* row = Row(image, y - area.top()) + (part.left() - area.left());
            std::fill(row, row + part.width(), kBlack);
        }
    }
}

}  // namespace

RootCopier::~RootCopier() = default;

RootCopier::RootCopier(xcb_connection_t* connection, int screenNumber, std::vector<CopyWay> ways)
    : connection_(connection),
      screen_(DescribeRoot(connection, screenNumber)),
      ways_(std::move(ways)) {}

ScreenGrab RootCopier::Copy() {
    if (!screen_.layout) return {GrabStatus::Failed, {}, screen_.unreadable};
    QString why;
    const std::optional<QRect> root = RootRectangle(connection_, screen_, why);
    if (!root) return {GrabStatus::Failed, {}, why};
    const std::vector<QRect> monitors = MonitorsIn(connection_, screen_, *root);
    QRect area;
    for (const QRect& monitor : monitors) area |= monitor;

    QStringList whyNot = refusals_;
    for (auto way = ways_.begin(); way != ways_.end();) {
        Read read = *way == CopyWay::Socket ? ThroughSocket(area) : ThroughSegment(*way, area);
        if (!read.image.isNull()) {
            lastWay_ = *way;
            BlackOutside(read.image, area, monitors);
            read.image.setOffset(area.topLeft());
            return {GrabStatus::Done, std::move(read.image)};
        }
        whyNot << read.why;
        if (read.refused) {
            refusals_ << read.why;
            way = ways_.erase(way);
        } else {
            ++way;
        }
    }
    return {GrabStatus::Failed, {}, whyNot.join(QStringLiteral("; "))};
}

RootCopier::Read RootCopier::ThroughSegment(CopyWay way, QRect area) {
    const std::size_t rowBytes = RowBytes(*screen_.layout, area.width(), screen_.padBits);
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(area.height());
    const ShmSegment::Kind kind = way == CopyWay::MemoryFileSegment ? ShmSegment::Kind::MemoryFile
                                                                    : ShmSegment::Kind::SystemV;
    const bool reusable =
        segment_ != nullptr && segment_->KindOf() == kind && segment_->Memory()->Size() == bytes;
    if (!reusable) {
        segment_.reset();
        QString why;
        ShmSegment::Refuser refuser = ShmSegment::Refuser::Server;
        segment_ = ShmSegment::Attach(connection_, kind, bytes, why, refuser);
        if (segment_ == nullptr) return {{}, why, refuser == ShmSegment::Refuser::Server};
    }
    const std::shared_ptr<PixelMemory>& memory = segment_->Memory();
    // With 32 bits a pixel the copy is converted where it lies and handed out as it is: no
    // second desktop-sized block.
    QString why;
    QImage image = screen_.layout->bitsPerPixel == 32 ? ImageOn(memory, area.size(), rowBytes)
                                                      : OwnImage(area.size(), why);
    if (image.isNull()) return {{}, why, false};
    const auto toStride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t);
    const std::size_t band = std::max<std::size_t>(1, kSegmentBandBytes / rowBytes);
    why = InBands(
        area, band, area.height(),
        [&](int top, int rows) {
            return xcb_shm_get_image(
                       connection_, screen_.root, static_cast<std::int16_t>(area.x()),
                       static_cast<std::int16_t>(area.y() + top),
                       static_cast<std::uint16_t>(area.width()), static_cast<std::uint16_t>(rows),
                       ~0u, XCB_IMAGE_FORMAT_Z_PIXMAP, segment_->Id(),
                       static_cast<std::uint32_t>(static_cast<std::size_t>(top) * rowBytes))
                .sequence;
        },
        [&](unsigned int sequence, int top, int rows) {
            xcb_generic_error_t* error = nullptr;
            xcb_shm_get_image_reply_t* reply =
                xcb_shm_get_image_reply(connection_, {sequence}, &error);
            if (reply == nullptr) return FailedBecause("the shared-memory copy", error);
            std::free(reply);
            ConvertRows(*screen_.layout, memory->Data() + static_cast<std::size_t>(top) * rowBytes,
                        rowBytes, Row(image, top), toStride, area.width(), rows);
            return QString();
        });
    if (!why.isEmpty()) return {{}, why, false};
    return {std::move(image), {}, false};
}

RootCopier::Read RootCopier::ThroughSocket(QRect area) {
    QString why;
    QImage image = OwnImage(area.size(), why);
    if (image.isNull()) return {{}, why, false};
    const std::size_t rowBytes = RowBytes(*screen_.layout, area.width(), screen_.padBits);
    const auto toStride = static_cast<std::size_t>(image.bytesPerLine()) / sizeof(std::uint32_t);
    const std::size_t band = std::max<std::size_t>(1, kSocketBandBytes / rowBytes);
    why = InBands(
        area, band, kSocketBandsAhead,
        [&](int top, int rows) {
            return xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, screen_.root,
                                 static_cast<std::int16_t>(area.x()),
                                 static_cast<std::int16_t>(area.y() + top),
                                 static_cast<std::uint16_t>(area.width()),
                                 static_cast<std::uint16_t>(rows), ~0u)
                .sequence;
        },
        [&](unsigned int sequence, int top, int rows) {
            xcb_generic_error_t* error = nullptr;
            xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, {sequence}, &error);
            const bool whole =
                reply != nullptr &&
                static_cast<std::size_t>(xcb_get_image_data_length(reply)) == rowBytes * rows;
            if (!whole) {
                std::free(reply);
                return FailedBecause("the copy through the socket", error);
            }
            ConvertRows(*screen_.layout, xcb_get_image_data(reply), rowBytes, Row(image, top),
                        toStride, area.width(), rows);
            std::free(reply);
            return QString();
        });
    if (!why.isEmpty()) return {{}, why, false};
    return {std::move(image), {}, false};
}

QImage RootCopier::OwnImage(QSize size, QString& why) {
    const std::size_t rowBytes = static_cast<std::size_t>(size.width()) * sizeof(std::uint32_t);
    const std::size_t bytes = rowBytes * static_cast<std::size_t>(size.height());
    if (own_ == nullptr || own_->Size() != bytes) {
        own_.reset();
        std::string systemSays;
        own_ = PixelMemory::Private(bytes, systemSays);
        if (own_ == nullptr) {
            why = QStringLiteral("no memory for the copy (%1)")
                      .arg(QString::fromStdString(systemSays));
            return {};
        }
    }
    return ImageOn(own_, size, rowBytes);
}

QString RootCopier::InBands(QRect area, std::size_t band, int ahead,
                            const std::function<unsigned int(int, int)>& ask,
                            const std::function<QString(unsigned int, int, int)>& take) {
    const auto rowsOf = [&](int top) {
        return static_cast<int>(
            std::min<std::size_t>(band, static_cast<std::size_t>(area.height() - top)));
    };
    std::deque<std::pair<unsigned int, int>> asked;  // sequence, top row
    int next = 0;
    while (next < area.height() || !asked.empty()) {
        while (next < area.height() && static_cast<int>(asked.size()) < ahead) {
            asked.emplace_back(ask(next, rowsOf(next)), next);
            next += rowsOf(next);
        }
        const auto [sequence, top] = asked.front();
        asked.pop_front();
        const QString failed = take(sequence, top, rowsOf(top));
        if (failed.isEmpty()) continue;
        for (const auto& pending : asked) xcb_discard_reply(connection_, pending.first);
        return failed;
    }
    return {};
}

}  // namespace tintwright::platform
