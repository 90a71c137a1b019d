// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QImage;

namespace basic {

/// Writer of AVI video files, used to record the 3D view frame by frame (4D simulation export).
/// A handle-based interface: create a file with a frame period, fix the compression once, append
/// frames, close. The file is a RIFF AVI with one video stream of key frames, either uncompressed
/// 24-bit frames ("DIB ") or motion JPEG ("MJPG"), played at 1000 / periodMs frames per second.
/// Every operation returns a result code (AVIERR_OK or one of the failures below), and the writer
/// remembers a failure: after the first error every further operation returns AVIERR_ERROR, so a
/// caller can keep calling and check once. The file appears under its name only when a writer
/// that never failed is closed; until then, and after a failure, an earlier file stays as it was.
namespace Avi {

using Result = qint32;

constexpr Result AVIERR_OK = 0;
constexpr Result AVIERR_BADFORMAT = Result(0x80044066u);
constexpr Result AVIERR_BADPARAM = Result(0x8004406Au);
constexpr Result AVIERR_BADHANDLE = Result(0x8004406Cu);
constexpr Result AVIERR_COMPRESSOR = Result(0x80044070u);
constexpr Result AVIERR_NOCOMPRESSOR = Result(0x80044071u);
constexpr Result AVIERR_FILEWRITE = Result(0x80044074u);
constexpr Result AVIERR_USERABORT = Result(0x800440C6u);
constexpr Result AVIERR_ERROR = Result(0x800440C7u);

/// Stream handler (four-character code) of uncompressed frames.
extern const QByteArray uncompressedHandler; // "DIB "
/// Stream handler of motion-JPEG frames.
extern const QByteArray motionJpegHandler; // "MJPG"

/// How frames are compressed: the stream handler and, for motion JPEG, the JPEG quality
/// (0 to 100). An empty handler means uncompressed frames.
struct CompressionOptions
{
    QByteArray handler;
    int quality = 75;
};

/// A compression this writer supports, for the user to choose from.
struct Compressor
{
    QByteArray handler;
    QString name;
    bool hasQuality = false;
};

/// The compressions this writer supports, uncompressed first.
QList<Compressor> compressors();

/// Lets the user choose the compression (the codec dialog of the GUI).
class ICompressionChooser
{
public:
    virtual ~ICompressionChooser() = default;
    /// Shows the choice preset from options and stores the user's choice in it; false when the
    /// user cancelled.
    virtual bool chooseCompression(CompressionOptions& options) = 0;
};

struct Writer;
/// Opaque writer; null stands for no writer. Every handle that create returned must be closed.
using Handle = Writer*;

/// Starts a file of frames periodMs milliseconds apart; null when the file cannot be created.
Handle create(const QString& path, int periodMs);
/// Fixes the compression before the first frame: the frame's size defines the stream. Uses the
/// given options (uncompressed when null); with a chooser the user picks first, and cancelling
/// gives AVIERR_USERABORT and a failed writer. A second call gives AVIERR_COMPRESSOR.
Result compression(Handle handle, const QImage& frame, const CompressionOptions* options,
    ICompressionChooser* chooser);
/// Appends one upright frame as a key frame; without an earlier compression call the stream is
/// uncompressed. A null frame or one of another size than the stream gives AVIERR_BADPARAM; a
/// frame that would make the file larger than an AVI file can be gives AVIERR_FILEWRITE, and the
/// frames before it still make a complete file.
Result addFrame(Handle handle, const QImage& frame);
/// Completes the file and frees the writer; a null handle is ignored.
void close(Handle handle);
/// Lowers the largest file the writer produces (2 GiB, the safe size of an AVI file, by default);
/// lets tests reach the limit with small frames.
void setFileSizeLimit(Handle handle, qint64 bytes);
/// The system's text for the calling thread's last error.
QByteArray lastErrorText();

} // namespace Avi
} // namespace basic
