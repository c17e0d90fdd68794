#include "midi_file_reading.h"

#include "media_log.h"
#include "midi_song.h"
#include "player_status.h"
#include "regular_file.h"

#include <QFile>

namespace media {

MidiFileContent ReadMidiFile(const QString& path)
{
    QFile file;
    const RegularFileCheck opened = OpenRegularFile(path, file);
    if (opened.refusal == RegularFileCheck::Refusal::NotRegular
        || opened.refusal == RegularFileCheck::Refusal::Missing)
        return {false, {}, QStringLiteral("找不到文件")};
    if (!opened.ok()) {
        qCWarning(lcMedia, "cannot open \"%ls\": %ls", qUtf16Printable(path),
                  qUtf16Printable(opened.cause));
        return {false, {}, FailureReason(QMediaPlayer::ResourceError)};
    }
    if (!LooksLikeMidi(file.peek(4)))
        return {};
    if (file.size() > kLargestMidiBytes) {
        qCWarning(lcMedia, "\"%ls\" is too large for a MIDI file (%lld bytes)",
                  qUtf16Printable(path), file.size());
        return {true, {}, QStringLiteral("MIDI 文件太大")};
    }
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        qCWarning(lcMedia, "cannot read \"%ls\" whole: %ls", qUtf16Printable(path),
                  qUtf16Printable(file.errorString()));
        return {true, {}, FailureReason(QMediaPlayer::ResourceError)};
    }
    return {true, std::move(bytes), {}};
}

} // namespace media
