/*
 * Turns a tune written as text into notes and adds them to a Mixdown. Parsing gives each token its
 * MIDI numbers and its length in beats; playing walks that list with a running time, turning beats
 * into seconds and MIDI numbers into frequencies. One invalid token empties the list, so PlayScore
 * then adds nothing and returns its start time.
 */
#include "score.h"

#include <QString>

namespace {

// Semitones above C of the letter names.
int LetterSemitone(QChar letter)
{
    switch (letter.toLatin1()) {
    case 'C':
        return 0;
    case 'D':
        return 2;
    case 'E':
        return 4;
    case 'F':
        return 5;
    case 'G':
        return 7;
    case 'A':
        return 9;
    case 'B':
        return 11;
    default:
        return -1;
    }
}

// "C4", "F#5", "Bb3" as a MIDI note number (C4 = 60); -1 when it is none.
int MidiOfPitch(QStringView pitch)
{
    if (pitch.size() < 2)
        return -1;
    int semitone = LetterSemitone(pitch.front());
    if (semitone < 0)
        return -1;
    qsizetype at = 1;
    if (pitch[at] == u'#') {
        ++semitone;
        ++at;
    } else if (pitch[at] == u'b') {
        --semitone;
        ++at;
    }
    bool ok = false;
    // With no octave digits, as in "C#", the rest is empty, the conversion fails and the pitch is
    // rejected.
    const int octave = pitch.mid(at).toInt(&ok);
    if (!ok || octave < 0 || octave > 9)
        return -1;
    // "Bb3" gives 12 * (3 + 1) + 10 = 58.
    return 12 * (octave + 1) + semitone;
}

} // namespace

QList<ScoreNote> ParseScore(QStringView score)
{
    QList<ScoreNote> notes;
    for (const QStringView token : score.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"|")
            continue;
        ScoreNote note;
        const qsizetype colon = token.indexOf(u':');
        const QStringView pitches = colon < 0 ? token : token.left(colon);
        if (colon >= 0) {
            bool ok = false;
            note.beats = token.mid(colon + 1).toDouble(&ok);
            if (!ok || note.beats <= 0.0)
                return {};
        }
        if (pitches != u"R") {
            // Empty parts are kept here, so a stray "+" yields an empty pitch and invalidates the
            // score.
            for (const QStringView pitch : pitches.split(u'+')) {
                const int midi = MidiOfPitch(pitch);
                if (midi < 0)
                    return {};
                note.midiNotes.append(midi);
            }
        }
        notes.append(note);
    }
    return notes;
}

double ScoreBeats(const QList<ScoreNote>& notes)
{
    double beats = 0.0;
    for (const ScoreNote& note : notes)
        beats += note.beats;
    return beats;
}

double PlayScore(Mixdown& mix, const Voice& voice, QStringView score, const Playing& playing)
{
    double at = playing.startSeconds;
    for (const ScoreNote& note : ParseScore(score)) {
        const double length = note.beats * playing.secondsPerBeat;
        // Legato shortens only the sound, not the step to the next note: by default a one-beat
        // note is held 0.45 s and the next starts after 0.5 s.
        for (const int midi : note.midiNotes)
            mix.AddNote(voice, at, length * playing.legato, MidiHz(midi + playing.transpose),
                        playing.gain, playing.pan);
        at += length;
    }
    return at;
}
