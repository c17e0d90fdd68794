#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A partial is dropped once it has fallen this far below its start (about -100 dB).
constexpr double kSilentAfterDecays = 11.5;

// Equal-power panning: a centred note is as loud as one hard left or right.
double LeftGain(double pan)
{
    return std::cos((std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0);
}
double RightGain(double pan)
{
    return std::sin((std::clamp(pan, -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0);
}

} // namespace

double MidiHz(double midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

Mixdown::Mixdown(int sampleRate, int channels, double seconds)
    : sampleRate_(sampleRate)
    , channels_(channels)
    , left_(std::size_t(std::max(0.0, std::ceil(seconds * sampleRate))), 0.0)
    , right_(channels > 1 ? left_.size() : 0, 0.0)
{
}

Mixdown::Pan Mixdown::PanOf(double pan) const
{
    if (channels_ == 1)
        return {1.0, 0.0};
    return {LeftGain(pan), RightGain(pan)};
}

void Mixdown::Add(qsizetype frame, double value, Pan pan)
{
    left_[std::size_t(frame)] += value * pan.left;
    if (channels_ > 1)
        right_[std::size_t(frame)] += value * pan.right;
}

void Mixdown::AddNote(const Voice& voice, double at, double hold, double hz, double gain,
                      double pan)
{
    const double rate = sampleRate_;
    const auto total = qsizetype(left_.size());
    const auto first = qsizetype(std::llround(at * rate));
    const double releaseStart = hold;
    const double noteEnd = hold + voice.releaseSeconds;
    const Pan gains = PanOf(pan);

    for (qsizetype p = 0; p < voice.partials.size(); ++p) {
        const Partial& partial = voice.partials[p];
        const double frequency = hz * partial.ratio;
        if (frequency >= rate / 2.0 || partial.amplitude <= 0.0)
            continue; // above the Nyquist limit it would only fold back as noise
        double length = noteEnd;
        if (partial.decaySeconds > 0.0)
            length = std::min(length, partial.decaySeconds * kSilentAfterDecays);
        const qsizetype last = std::min(total, first + qsizetype(std::ceil(length * rate)));

        // The partials start at spread phases so that their peaks do not all coincide.
        // Without vibrato the sine is advanced by rotating a unit vector, which is
        // many times cheaper than a sine per sample over the thousands of notes shipped.
        const double startPhase = 1.7 * double(p);
        double re = std::cos(startPhase);
        double im = std::sin(startPhase);
        double phase = startPhase;
        const double step = kTwoPi * frequency / rate;
        const double turnRe = std::cos(step);
        const double turnIm = std::sin(step);
        const double fall
            = partial.decaySeconds > 0.0 ? std::exp(-1.0 / (partial.decaySeconds * rate)) : 1.0;
        double level = gain * partial.amplitude;
        const qsizetype from = std::max<qsizetype>(first, 0);
        for (qsizetype frame = from; frame < last; ++frame) {
            const double t = double(frame - first) / rate;
            double envelope = 1.0;
            if (voice.attackSeconds > 0.0 && t < voice.attackSeconds)
                envelope = t / voice.attackSeconds;
            if (t > releaseStart)
                envelope *= std::max(0.0, 1.0 - (t - releaseStart) / voice.releaseSeconds);
            double sine = im;
            if (voice.vibratoHz > 0.0) {
                sine = std::sin(phase);
                phase += step * (1.0 + voice.vibratoDepth * std::sin(kTwoPi * voice.vibratoHz * t));
            } else {
                const double nextRe = re * turnRe - im * turnIm;
                im = re * turnIm + im * turnRe;
                re = nextRe;
                if ((frame - from) % 4096 == 4095) { // keep the vector on the unit circle
                    const double norm = std::hypot(re, im);
                    re /= norm;
                    im /= norm;
                }
            }
            Add(frame, level * envelope * sine, gains);
            level *= fall;
        }
    }
}

void Mixdown::AddKnock(double at, double seconds, double gain, quint32 seed, double pan)
{
    const double rate = sampleRate_;
    const auto first = qsizetype(std::llround(at * rate));
    const qsizetype last
        = std::min(qsizetype(left_.size()), first + qsizetype(std::ceil(seconds * rate)));
    const Pan gains = PanOf(pan);
    quint32 state = seed;
    double smoothed = 0.0;
    for (qsizetype frame = std::max<qsizetype>(first, 0); frame < last; ++frame) {
        state = state * 1664525u + 1013904223u; // a fixed generator: the same knock every build
        const double white = double(state >> 8) / double(1u << 24) * 2.0 - 1.0;
        smoothed += 0.35 * (white - smoothed); // a gentle low-pass takes the hiss off
        const double t = double(frame - first) / rate;
        Add(frame, gain * smoothed * std::exp(-t / (seconds / 5.0)), gains);
    }
}

PcmSound Mixdown::ToPcm(double peak, double fadeSeconds) const
{
    double loudest = 0.0;
    for (const double v : left_)
        loudest = std::max(loudest, std::abs(v));
    for (const double v : right_)
        loudest = std::max(loudest, std::abs(v));
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;

    const auto frames = qsizetype(left_.size());
    const auto fadeFrames = qsizetype(std::llround(fadeSeconds * sampleRate_));
    auto quantise = [&](double v, qsizetype frame) {
        double fade = 1.0;
        if (fadeFrames > 0 && frame >= frames - fadeFrames)
            fade = double(frames - 1 - frame) / double(fadeFrames);
        return qint16(std::clamp(std::lround(v * scale * fade), -32767L, 32767L));
    };

    PcmSound sound;
    sound.sampleRate = sampleRate_;
    sound.channels = channels_;
    sound.samples.reserve(frames * channels_);
    for (qsizetype frame = 0; frame < frames; ++frame) {
        sound.samples.append(quantise(left_[std::size_t(frame)], frame));
        if (channels_ > 1)
            sound.samples.append(quantise(right_[std::size_t(frame)], frame));
    }
    return sound;
}
