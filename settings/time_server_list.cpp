#include "time_server_list.h"

const QStringList& TimeServerList()
{
    // NIST's servers in Gaithersburg, Fort Collins (WWV) and Boulder, the round-robin
    // name over all of them, and the University of Colorado's two.
    static const QStringList list{
        QStringLiteral("129.6.15.28"),           QStringLiteral("time-a-g.nist.gov"),
        QStringLiteral("time-b-g.nist.gov"),     QStringLiteral("time-c-g.nist.gov"),
        QStringLiteral("time-d-g.nist.gov"),     QStringLiteral("time-e-g.nist.gov"),
        QStringLiteral("time-a-wwv.nist.gov"),   QStringLiteral("time-b-wwv.nist.gov"),
        QStringLiteral("time-c-wwv.nist.gov"),   QStringLiteral("time-d-wwv.nist.gov"),
        QStringLiteral("time-e-wwv.nist.gov"),   QStringLiteral("time-a-b.nist.gov"),
        QStringLiteral("time-b-b.nist.gov"),     QStringLiteral("time-c-b.nist.gov"),
        QStringLiteral("time-d-b.nist.gov"),     QStringLiteral("time-e-b.nist.gov"),
        QStringLiteral("time.nist.gov"),         QStringLiteral("utcnist.colorado.edu"),
        QStringLiteral("utcnist2.colorado.edu"),
    };
    return list;
}
