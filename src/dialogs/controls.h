// Moving, sizing and switching the controls of a dialog. Lengths are pixels. A control that the
// dialog's template lacks is ignored.
#pragma once

#include <windows.h>

namespace voxmod {

RECT ScreenToClientRect(HWND window, RECT rect);
// In the dialog's client coordinates; empty for a missing control.
RECT ControlRect(HWND dialog, int id);

// `screenPoint` is packed as in WM_CONTEXTMENU.
bool IsPointInControl(HWND dialog, int id, LPARAM screenPoint);

// The three repaint what they change. Resizing leaves the top left corner where it is.
void MoveControl(HWND dialog, int id, int dx, int dy);
void ResizeControl(HWND dialog, int id, int dw, int dh);
void ResizeDialog(HWND dialog, int dw, int dh);

void EnableControl(HWND dialog, int id);
void DisableControl(HWND dialog, int id);
void ShowControl(HWND dialog, int id);
void HideControl(HWND dialog, int id);
void CheckControl(HWND dialog, int id, bool checked);

}  // namespace voxmod
