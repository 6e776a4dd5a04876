#pragma once

#include <string>

class QComboBox;
class QString;
class QVariant;
class QWidget;

// A drop-down list of a dialog, addressed like the framework's combo box.
// A list made sorted by its template keeps its items in order, ignoring
// case. Texts are Windows-1252.
class CComboBox {
public:
  CComboBox() = default;
  // Attaches to a control; false when it is not a drop-down list.
  bool Attach(QWidget* control);

  // The index of the new item, or -1 (CB_ERR) when not attached.
  int AddString(const std::string& text);
  // Adds an item that shows path with its real letters and keeps its bytes
  // for GetItemPath; sorted by what it shows. The index, or -1.
  int AddPath(const std::string& path);
  // The bytes of an item added by AddPath; empty for any other item.
  std::string GetItemPath(int index) const;
  // Selects the first item from start + 1 on (all items for -1) that begins
  // with text, ignoring case; its index, or -1 when none does.
  int SelectString(int start, const std::string& text);
  int GetCurSel() const;
  void SetCurSel(int index);
  int GetCount() const;
  std::string GetLBText(int index) const;

private:
  int Insert(const QString& item, const QVariant& path);

  QComboBox* m_combo = nullptr;
};
