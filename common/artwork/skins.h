#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The clock faces that ship in "\Skin", drawn by the project's own code.
struct Skin {
    QString fileName; // e.g. "经典圆盘.png"
    QByteArray png; // the picture file's whole content
};

QList<Skin> ShippedSkins();

// The face the settings record ships with: the first of ShippedSkins().
QByteArray DefaultSkinPng();
