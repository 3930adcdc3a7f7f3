#include "ui/theme/AppTheme.h"

namespace {
// Deep equality of two record pointers: the same object, or equal records.
template <typename T>
bool sameRecord(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b)
{
    if (a == b) {
        return true;
    }
    return a && b && a->equals(b.get());
}

template <typename T>
std::shared_ptr<const T> blend(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b, double t)
{
    if (!a) {
        return takesOther(t) ? b : a;
    }
    return a->lerp(b.get(), t);
}
} // namespace

std::shared_ptr<const AppTheme> AppTheme::build(WSemanticColorsPtr colors, int treeSize)
{
    auto theme = std::make_shared<AppTheme>();
    const WSemanticColors& c = *colors;
    theme->colors = std::move(colors);
    theme->filledButtonExt = wFilledButtonExt(c);
    theme->elevatedButtonExt = wElevatedButtonExt(c);
    theme->destructiveButtonExt = wDestructiveButtonExt(c);
    theme->outlinedButtonExt = wOutlinedButtonExt(c);
    theme->textButtonExt = wTextButtonExt(c);
    theme->listTileExt = wListTileExt(c, treeSize);
    theme->filled = wFilledButtonStyle(c);
    theme->elevated = wElevatedButtonStyle(c);
    theme->outlined = wOutlinedButtonStyle(c);
    theme->text = wTextButtonStyle(c);
    theme->destructive = wDestructiveButtonStyle(c);
    theme->checkbox = wCheckboxStyle(c);
    theme->switchStyle = wSwitchStyle(c);
    theme->chip = wChipStyle(c);
    theme->menu = wMenuStyle(c);
    theme->menuButton = wMenuButtonStyle(c);
    theme->dataTable = wDataTableStyle(c);
    theme->dialog = wDialogStyle(c);
    theme->listTile = wListTileStyle(c);
    theme->floatingActionButton = wfloatingActionButtonStyle(c);
    return theme;
}

bool AppTheme::equals(const ThemeExtension* other) const
{
    if (const auto decided = equalityWithoutFields(other)) {
        return *decided;
    }
    const auto& o = static_cast<const AppTheme&>(*other);
    return colors == o.colors && sameRecord(filledButtonExt, o.filledButtonExt) &&
           sameRecord(elevatedButtonExt, o.elevatedButtonExt) &&
           sameRecord(destructiveButtonExt, o.destructiveButtonExt) &&
           sameRecord(outlinedButtonExt, o.outlinedButtonExt) && sameRecord(textButtonExt, o.textButtonExt) &&
           sameRecord(listTileExt, o.listTileExt);
}

size_t AppTheme::hash() const
{
    auto recordHash = [](const auto& record) { return record ? record->hash() : size_t(0); };
    return qHashMulti(typeid(AppTheme).hash_code(), std::hash<const void*>()(colors.get()),
                      recordHash(filledButtonExt), recordHash(elevatedButtonExt), recordHash(destructiveButtonExt),
                      recordHash(outlinedButtonExt), recordHash(textButtonExt), recordHash(listTileExt));
}

std::shared_ptr<const AppTheme> AppTheme::lerp(const ThemeExtension* other, double t) const
{
    const auto* peer = sameKind<AppTheme>(other);
    if (peer == nullptr) {
        return std::static_pointer_cast<const AppTheme>(shared_from_this());
    }
    // The component styles that are not records follow the colour set's side.
    auto out = std::make_shared<AppTheme>(takesOther(t) ? *peer : *this);
    out->colors = takesOther(t) ? peer->colors : colors;
    out->filledButtonExt = blend(filledButtonExt, peer->filledButtonExt, t);
    out->elevatedButtonExt = blend(elevatedButtonExt, peer->elevatedButtonExt, t);
    out->destructiveButtonExt = blend(destructiveButtonExt, peer->destructiveButtonExt, t);
    out->outlinedButtonExt = blend(outlinedButtonExt, peer->outlinedButtonExt, t);
    out->textButtonExt = blend(textButtonExt, peer->textButtonExt, t);
    out->listTileExt = blend(listTileExt, peer->listTileExt, t);
    return out;
}
