#pragma once

#include "platform/ui/win_types.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>

class QFileDialog;
class QWidget;

// Flags of the common file dialogs that the program uses.
enum : unsigned {
  OFN_OVERWRITEPROMPT = 0x2,
  OFN_HIDEREADONLY = 0x4,
  OFN_NOCHANGEDIR = 0x8,
  OFN_PATHMUSTEXIST = 0x800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_LONGNAMES = 0x200000,
};

// The common open and save dialogs, on Qt's own (non-native) file dialog so
// that a derived class can relabel its parts in OnInitDialog.
class CFileDialog {
public:
  // filter: pairs of description and pattern separated by '|', patterns
  // joined by ';' ("Text (*.txt)|*.txt|"). Strings are file-system bytes.
  CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
              unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
              QWidget* parent = nullptr);
  virtual ~CFileDialog();
  CFileDialog(const CFileDialog&) = delete;
  CFileDialog& operator=(const CFileDialog&) = delete;

  // IDOK with a chosen path, or IDCANCEL. Without OFN_NOCHANGEDIR the
  // process's current folder becomes the folder the dialog last showed.
  virtual int DoModal();
  // Runs after the dialog is built, before it shows.
  virtual BOOL OnInitDialog();

  void SetInitialFolder(std::string folder) { m_initialFolder = std::move(folder); }
  // The full path; the last component; that up to its last dot; after it.
  std::string GetPathName() const { return m_path; }
  std::string GetFileName() const;
  std::string GetFileTitle() const;
  std::string GetFileExt() const;

  // The dialog window itself (the parent of the framework's hook dialog).
  QFileDialog* GetCommonDialog() const { return m_dialog.get(); }
  // Its parts by their platform ids: stc2 file-type label, cmb1 file-type
  // list, stc3 file-name label, edt1 file-name box, IDOK, IDCANCEL.
  QWidget* GetCommonDialogItem(int id) const;

  // Tests answer file dialogs: the runner gets the built dialog and returns
  // IDOK after Accept, or IDCANCEL.
  using Runner = std::function<int(CFileDialog& dialog)>;
  static Runner SetRunner(Runner runner);
  // Takes path as the user's choice (the default extension is added as the
  // dialog would).
  void Accept(const std::string& path);

  BOOL m_bOpenFileDialog;
  unsigned m_flags;

private:
  std::string m_defaultExt;
  std::string m_fileName;
  std::string m_filter;
  std::string m_initialFolder;
  std::string m_path;
  QWidget* m_parent;
  std::unique_ptr<QFileDialog> m_dialog;
};

// The dialog's filter in Qt's form, one entry per pair, each pattern once:
// the dialog matches them whatever the case of a name.
QStringList ParseFileFilter(const std::string& filter);
