/*
 * Moves, sizes and switches controls by their number. Positions are read in screen coordinates
 * and, for a control, turned into the dialog's client coordinates, which MoveWindow expects for a
 * child window; Place then writes them back with the change added. A missing control gives a null
 * handle, on which the Windows calls fail without effect.
 */
#include "dialogs/controls.h"

#include <windowsx.h>

namespace voxmod {
namespace {

RECT ScreenRect(HWND window) {
  // Stays empty when the call fails, so IsPointInControl finds no point in a missing control.
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

void Place(HWND window, const RECT& rect, int dw = 0, int dh = 0) {
  MoveWindow(window, rect.left, rect.top, rect.right - rect.left + dw, rect.bottom - rect.top + dh,
             TRUE);
}

}  // namespace

RECT ScreenToClientRect(HWND window, RECT rect) {
  // Given both corners at once, Windows keeps them in order in a mirrored window too.
  POINT corners[] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  MapWindowPoints(HWND_DESKTOP, window, corners, 2);
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

RECT ControlRect(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control ? ScreenToClientRect(dialog, ScreenRect(control)) : RECT{};
}

bool IsPointInControl(HWND dialog, int id, LPARAM screenPoint) {
  const RECT rect = ScreenRect(GetDlgItem(dialog, id));
  // The macros keep the sign, which a monitor left of the main one needs: a low word of 0xFFF6 is
  // -10.
  return PtInRect(&rect, {GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)});
}

void MoveControl(HWND dialog, int id, int dx, int dy) {
  RECT rect = ControlRect(dialog, id);
  OffsetRect(&rect, dx, dy);
  Place(GetDlgItem(dialog, id), rect);
}

void ResizeControl(HWND dialog, int id, int dw, int dh) {
  Place(GetDlgItem(dialog, id), ControlRect(dialog, id), dw, dh);
}

void ResizeDialog(HWND dialog, int dw, int dh) {
  // Stays in screen coordinates, which MoveWindow takes for a top-level window.
  Place(dialog, ScreenRect(dialog), dw, dh);
}

void EnableControl(HWND dialog, int id) {
  EnableWindow(GetDlgItem(dialog, id), TRUE);
}

void DisableControl(HWND dialog, int id) {
  EnableWindow(GetDlgItem(dialog, id), FALSE);
}

void ShowControl(HWND dialog, int id) {
  ShowWindow(GetDlgItem(dialog, id), SW_SHOW);
}

void HideControl(HWND dialog, int id) {
  ShowWindow(GetDlgItem(dialog, id), SW_HIDE);
}

void CheckControl(HWND dialog, int id, bool checked) {
  CheckDlgButton(dialog, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace voxmod
