#pragma once

// The bitmaps each page or dialog of the program gives its picture
// controls, for pictures of the templates drawn without the program's own
// page classes.
#include "platform/ui/bitmap_adapter.h"
#include "platform/ui/template_surface.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QString>

struct ShownBitmap {
  int templateId;
  int controlId;
  const char* bitmap;
};

// The bitmaps each page or dialog gives its picture controls.
inline constexpr ShownBitmap kShownBitmaps[] = {
    {102, 1200, "IDB_BITMAP2"},        {102, 1201, "IDB_BITMAP1"},   {102, 1002, "Welcome02U"},
    {102, 1008, "Welcome03U"},         {103, 1200, "IDB_BITMAP4"},   {103, 1201, "IDB_BITMAP3"},
    {103, 1007, "NameYourProject02U"}, {104, 1200, "IDB_BITMAP8"},   {104, 2018, "IDB_BITMAP5"},
    {105, 1200, "IDB_BITMAP10"},       {105, 1201, "IDB_BITMAP9"},   {106, 1200, "IDB_BITMAP46"},
    {106, 1202, "IDB_BITMAP16"},       {107, 1200, "IDB_BITMAP15"},  {107, 1201, "IDB_BITMAP13"},
    {212, 1200, "IDB_BITMAP18"},       {212, 1011, "IDB_BITMAPR1X"}, {212, 1012, "IDB_BITMAPR2"},
    {212, 1204, "IDB_BITMAPR3"},       {213, 1200, "IDB_BITMAP22"},  {213, 1201, "IDB_BITMAP23"},
    {214, 1200, "IDB_BITMAP24"},       {214, 1201, "IDB_BITMAP25"},  {215, 1200, "IDB_BITMAP27"},
    {215, 1201, "IDB_BITMAP28"},       {216, 1202, "IDB_BITMAP36"},  {217, 1202, "IDB_BITMAP39"},
    {218, 1202, "IDB_BITMAP38"},       {219, 1202, "IDB_BITMAP35"},  {220, 1202, "IDB_BITMAP40"},
    {222, 1202, "IDB_BITMAP37"},       {223, 1202, "IDB_BITMAP41"},  {224, 1202, "IDB_BITMAP43"},
    {225, 1202, "IDB_BITMAP42"},       {227, 1200, "IDB_BITMAP11"},  {229, 1200, "IDB_BITMAP45"},
    {229, 1202, "IDB_BITMAP34"},       {229, 1203, "IDB_BITMAP44"},
};

// Bitmaps from the compiled-in table, else from the .bmp files of the
// source tree, by name without regard to case.
inline QPixmap FindBitmap(const QString& folder, const char* name) {
  QPixmap pixmap = LoadResourcePixmap(name);
  if (!pixmap.isNull())
    return pixmap;
  for (const QFileInfo& file : QDir(folder).entryInfoList({"*.bmp", "*.BMP"}, QDir::Files))
    if (file.completeBaseName().compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0)
      return QPixmap(file.filePath(), "BMP");
  return {};
}

inline void ShowBitmaps(CTemplateSurface& page, int templateId, const QString& folder) {
  for (const ShownBitmap& shown : kShownBitmaps)
    if (shown.templateId == templateId)
      page.SetDlgItemBitmap(shown.controlId, FindBitmap(folder, shown.bitmap));
  if (templateId >= 216 && templateId <= 225) {
    page.SetDlgItemBitmap(1200, FindBitmap(folder, "IDB_BITMAP33"));
    page.SetDlgItemBitmap(1201, FindBitmap(folder, "IDB_BITMAP34"));
  }
}
