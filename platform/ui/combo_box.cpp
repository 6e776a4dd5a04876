/*
 * Wraps a QComboBox that the dialog owns, converting texts between Windows-1252 and Qt's strings.
 * Both ways of adding go through Insert, which picks the position and stores a path's bytes as
 * item data. Until Attach succeeds, the methods do nothing or return -1, 0 or an empty string.
 */
#include "platform/ui/combo_box.h"

#include "platform/ui/text_codec.h"

#include <QComboBox>
#include <QFile>
#include <QVariant>

bool CComboBox::Attach(QWidget* control) {
  m_combo = qobject_cast<QComboBox*>(control);
  return m_combo != nullptr;
}

int CComboBox::AddString(const std::string& text) {
  return Insert(FromAnsi(text), QVariant());
}

int CComboBox::AddPath(const std::string& path) {
  const QByteArray bytes = QByteArray::fromStdString(path);
  // The bytes are kept beside the shown text, since decoding a name need not be reversible.
  return Insert(QFile::decodeName(bytes), bytes);
}

std::string CComboBox::GetItemPath(int index) const {
  if (!m_combo || index < 0 || index >= m_combo->count())
    return {};
  return m_combo->itemData(index).toByteArray().toStdString();
}

int CComboBox::Insert(const QString& item, const QVariant& path) {
  if (!m_combo)
    return -1;
  int index = m_combo->count();
  // The scan relies on the items being in order already. Equal texts go after those present: "b"
  // added to "a", "B", "c" gets index 2.
  if (m_combo->property("folivoSorted").toBool()) {
    index = 0;
    while (index < m_combo->count() &&
           QString::compare(m_combo->itemText(index), item, Qt::CaseInsensitive) <= 0)
      ++index;
  }
  m_combo->insertItem(index, item, path);
  return index;
}

int CComboBox::SelectString(int start, const std::string& text) {
  if (!m_combo)
    return -1;
  QString prefix = FromAnsi(text);
  int count = m_combo->count();
  for (int step = 1; step <= count; ++step) {
    // Wraps round, so the item at start is tried last: with 3 items, start 1 tries 2, 0, 1. The
    // remainder can be negative for a start below -1.
    int index = (start + step) % count;
    if (index < 0)
      index += count;
    if (m_combo->itemText(index).startsWith(prefix, Qt::CaseInsensitive)) {
      m_combo->setCurrentIndex(index);
      return index;
    }
  }
  return -1;
}

int CComboBox::GetCurSel() const {
  return m_combo ? m_combo->currentIndex() : -1;
}

void CComboBox::SetCurSel(int index) {
  if (m_combo)
    m_combo->setCurrentIndex(index);
}

int CComboBox::GetCount() const {
  return m_combo ? m_combo->count() : 0;
}

std::string CComboBox::GetLBText(int index) const {
  if (!m_combo || index < 0 || index >= m_combo->count())
    return {};
  return ToAnsi(m_combo->itemText(index));
}
