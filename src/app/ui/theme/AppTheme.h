#pragma once

#include "shell/WSemanticColors.h"
#include "ui/theme/ComponentStyles.h"

// The theme extension that carries the active colour set and the six
// component-style records. The colour set is shared and compared by identity.
class AppTheme : public ThemeExtension {
public:
    WSemanticColorsPtr colors;
    std::shared_ptr<const WFilledButtonExt> filledButtonExt;
    std::shared_ptr<const WElevatedButtonExt> elevatedButtonExt;
    std::shared_ptr<const WDestructiveButtonExt> destructiveButtonExt;
    std::shared_ptr<const WOutlinedButtonExt> outlinedButtonExt;
    std::shared_ptr<const WTextButtonExt> textButtonExt;
    std::shared_ptr<const WListTileExt> listTileExt;

    // Builds every record from one colour set (the tree size for the tree tiles).
    static std::shared_ptr<const AppTheme> build(WSemanticColorsPtr colors, int treeSize);

    bool equals(const ThemeExtension* other) const override;
    size_t hash() const override;
    // The colour set is taken whole from one side; the records blend by their own lerp.
    std::shared_ptr<const AppTheme> lerp(const ThemeExtension* other, double t) const;
    bool operator==(const AppTheme& other) const { return equals(&other); }

    // The medium styles of the theme slots and the other components, built once
    // with the records.
    ButtonStyle filled, elevated, outlined, text, destructive;
    CheckboxStyle checkbox;
    SwitchStyle switchStyle;
    ChipStyle chip;
    MenuStyle menu;
    MenuButtonStyle menuButton;
    DataTableStyle dataTable;
    DialogStyle dialog;
    ListTileTheme listTile;
    FloatingActionButtonStyle floatingActionButton;
};
