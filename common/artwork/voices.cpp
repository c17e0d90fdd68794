#include "voices.h"

Voice BellVoice()
{
    Voice voice;
    voice.attackSeconds = 0.002;
    voice.releaseSeconds = 0.3;
    voice.partials = {
        {0.5, 0.40, 1.6}, // hum
        {1.0, 0.70, 1.2}, // prime
        {1.004, 0.22, 1.2}, // a prime a little off: the slow beat of a real casting
        {1.19, 0.50, 0.9}, // tierce
        {1.50, 0.28, 0.7}, // quint
        {2.0, 0.60, 0.6}, // nominal
        {2.52, 0.26, 0.35}, {2.66, 0.20, 0.30}, {3.01, 0.18, 0.22},
        {4.07, 0.12, 0.12}, {5.24, 0.08, 0.08},
    };
    return voice;
}

Voice MusicBoxVoice()
{
    Voice voice;
    voice.attackSeconds = 0.002;
    voice.releaseSeconds = 0.4;
    voice.partials = {
        {1.0, 1.00, 0.9},
        {2.0, 0.30, 0.45},
        {3.0, 0.10, 0.25},
        {5.4, 0.12, 0.06}, // the ping of the tongue
    };
    return voice;
}

Voice MarimbaVoice()
{
    Voice voice;
    voice.attackSeconds = 0.003;
    voice.releaseSeconds = 0.2;
    voice.partials = {
        {1.0, 1.00, 0.5},
        {3.93, 0.25, 0.12},
        {9.2, 0.08, 0.04},
    };
    return voice;
}

Voice ZitherVoice()
{
    Voice voice;
    voice.attackSeconds = 0.003;
    voice.releaseSeconds = 0.5;
    voice.partials = {
        {1.0, 1.00, 1.4},    {2.001, 0.45, 0.9}, {3.003, 0.25, 0.55},
        {4.006, 0.15, 0.35}, {5.01, 0.08, 0.2},
    };
    return voice;
}

Voice SoftPadVoice()
{
    Voice voice;
    voice.attackSeconds = 0.08;
    voice.releaseSeconds = 0.25;
    voice.vibratoHz = 5.0;
    voice.vibratoDepth = 0.003;
    voice.partials = {
        {1.0, 1.00, 0.0},
        {2.0, 0.25, 0.0},
        {3.0, 0.10, 0.0},
    };
    return voice;
}

Voice BeepVoice()
{
    Voice voice;
    voice.attackSeconds = 0.004;
    voice.releaseSeconds = 0.02;
    voice.partials = {
        {1.0, 1.00, 0.0},
        {3.0, 0.30, 0.0},
        {5.0, 0.12, 0.0},
        {7.0, 0.05, 0.0},
    };
    return voice;
}
