#include "store_write_box.h"

#include "platform/services.h"

bool SayNotSaved(MessageBoxes& messages, QWidget* parent, const QString& what, WriteFailure failure)
{
    if (failure == WriteFailure::None || failure == WriteFailure::NotOpen)
        return false;
    messages.ShowMessageBox(parent, StoreWriteFailureText(what, failure), MessageBoxKind::Stop);
    return true;
}
