#pragma once

#include <QIcon>

// The suite's icon at every size a desktop asks for, for any program's windows.
QIcon ProgramIcon();
