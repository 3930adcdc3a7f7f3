#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCKeySymbol(ROW)                                                                                    \
    ROW(Space, 32) ROW(Apostrophe, 39) ROW(Coma, 44) ROW(Minus, 45) ROW(Period, 46) ROW(Slash, 47) ROW(Zero, 48)     \
    ROW(One, 49) ROW(Two, 50) ROW(Three, 51) ROW(Four, 52) ROW(Five, 53) ROW(Six, 54) ROW(Seven, 55) ROW(Eight, 56)  \
    ROW(Nine, 57) ROW(Semicolon, 59) ROW(Equal, 61) ROW(LeftBracket, 91) ROW(Backslash, 92) ROW(RightBracket, 93)    \
    ROW(Grave, 96) ROW(A, 97) ROW(B, 98) ROW(C, 99) ROW(D, 100) ROW(E, 101) ROW(F, 102) ROW(G, 103) ROW(H, 104)      \
    ROW(I, 105) ROW(J, 106) ROW(K, 107) ROW(L, 108) ROW(M, 109) ROW(N, 110) ROW(O, 111) ROW(P, 112) ROW(Q, 113)      \
    ROW(R, 114) ROW(S, 115) ROW(T, 116) ROW(U, 117) ROW(V, 118) ROW(W, 119) ROW(X, 120) ROW(Y, 121) ROW(Z, 122)      \
    ROW(Back, 65288) ROW(Tab, 65289) ROW(Enter, 65293) ROW(Escape, 65307) ROW(Home, 65360) ROW(Left, 65361)          \
    ROW(Up, 65362) ROW(Right, 65363) ROW(Down, 65364) ROW(PageUp, 65365) ROW(PageDown, 65366) ROW(End, 65367)        \
    ROW(Insert, 65379) ROW(F1, 65470) ROW(F2, 65471) ROW(F3, 65472) ROW(F4, 65473) ROW(F5, 65474) ROW(F6, 65475)     \
    ROW(F7, 65476) ROW(F8, 65477) ROW(F9, 65478) ROW(F10, 65479) ROW(F11, 65480) ROW(F12, 65481)                     \
    ROW(ShiftKey, 65505) ROW(ControlKey, 65507) ROW(RControlKey, 65508) ROW(MetaKey, 65511) ROW(Alt, 65513)          \
    ROW(LWin, 65515) ROW(RWin, 65516) ROW(Apps, 65518) ROW(Delete, 65535)
QV_DECLARE_ENUM(VNCKeySymbol)

} // namespace models
