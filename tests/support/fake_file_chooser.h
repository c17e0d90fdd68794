#pragma once

#include "file_chooser.h"

#include <QList>
#include <QString>

#include <optional>

// The settings program's open-file dialog, answered by the test: it records each request
// and gives back `answer`, or nothing as a cancelled dialog does.
struct FakeFileChooser final : FileChooser {
    struct Request {
        QString directory;
        QString filter;
    };
    QList<Request> requests;
    std::optional<QString> answer;
    std::optional<QString> ChooseFileToOpen(QWidget*, const QString& directory,
                                            const QString& filter) override
    {
        requests.append({directory, filter});
        return answer;
    }
};
