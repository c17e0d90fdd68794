#pragma once

#include "run_directory.h"
#include "settings_model.h"
#include "settings_services.h"

#include <QUrl>
#include <QWidget>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zuruzo {

class ColourPicker;
class HyperlinkLabel;
class SkinPictureBox;

// "皮肤更换": the skin pictures of the run directory's "Skin" folder, a preview of the one
// selected, the three hand colours and the outline; "更换皮肤" stores them all, and
// "高级设置" opens the skin size window. It works on the settings record alone.
class SkinTab : public QWidget {
    Q_OBJECT
public:
    SkinTab(SettingsModel& settings, const RunDirectory& runDirectory, SettingsServices& services,
            QWidget* parent = nullptr);

    // Its share of the loading at start: the hand colours, the outline and the stored
    // skin into the preview.
    void loadSettings();
    // The list of skins, read afresh from the folder.
    void cameToFront();

    // The page where more skins are offered.
    static QUrl SkinDownloadPage();

    QListWidget& skinList() const { return *list_; }
    SkinPictureBox& preview() const { return *preview_; }
    ColourPicker& hourColourPicker() const { return *hourColour_; }
    ColourPicker& minuteColourPicker() const { return *minuteColour_; }
    ColourPicker& secondColourPicker() const { return *secondColour_; }
    QCheckBox& rectangularBox() const { return *rectangular_; }
    QPushButton& applyButton() const { return *apply_; }
    QPushButton& sizeButton() const { return *size_; }
    QPushButton& okButton() const { return *ok_; }
    HyperlinkLabel& downloadLink() const { return *download_; }

signals:
    // Its "确定" was pressed (after whatever the page itself does on it).
    void okClicked();

private:
    void FillSkinList();
    void PreviewSkin(QListWidgetItem* item);
    void ApplySkin();
    void OpenSkinSizeWindow();
    QString skinFolder() const;

    SettingsModel& settings_;
    RunDirectory runDirectory_;
    SettingsServices& services_;
    QListWidget* list_ = nullptr;
    SkinPictureBox* preview_ = nullptr;
    ColourPicker* hourColour_ = nullptr;
    ColourPicker* minuteColour_ = nullptr;
    ColourPicker* secondColour_ = nullptr;
    QCheckBox* rectangular_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* size_ = nullptr;
    QPushButton* ok_ = nullptr;
    HyperlinkLabel* download_ = nullptr;
    // Why the file last selected cannot be the face; empty while the preview can be.
    QString refusal_;
};

} // namespace zuruzo
