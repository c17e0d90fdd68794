#pragma once

#include <QtGlobal>

#include <chrono>

// Where the time synchronisation knocks and how long it waits at each step.
struct DaytimeClientSettings {
    quint16 port = 13;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds replyTimeout{10'000};
};
