/*
 * Wraps Qt's file dialog in the common-dialog interface. DoModal builds a fresh QFileDialog,
 * applies flags, folder, name and filters, calls OnInitDialog and then gets an answer from the
 * runner or the user. A chosen path passes through Accept, which completes and stores it; the
 * GetFile methods then cut that stored path up. The built dialog outlives DoModal, so its parts
 * can still be looked up afterwards.
 */
#include "platform/ui/file_dialog.h"

#include "platform/core/command_ids.h"
#include "platform/core/message_box.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

#include <utility>

namespace {
CFileDialog::Runner& TheRunner() {
  static CFileDialog::Runner runner;
  return runner;
}

QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}
std::string ToPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// The places beside the folder list keep the width of their longest name,
// and the size, type and date columns the width of their contents, at every
// scale; the name column takes the rest.
void FitPlacesAndColumns(QFileDialog& dialog) {
  // The sum covers the frame and a scroll bar too, so neither hides the end of the longest name.
  if (auto* places = dialog.findChild<QListView*>(QStringLiteral("sidebar")))
    places->setMinimumWidth(places->sizeHintForColumn(0) + 2 * places->frameWidth() +
                            places->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* header = details->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

std::string LastComponent(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

QStringList ParseFileFilter(const std::string& filter) {
  // "Text (*.txt)|*.txt|" splits into three parts; the first two give "Text (*.txt)", and the
  // empty last part has no partner, so the loop ends.
  QStringList parts = FromPath(filter).split(QChar('|'));
  QStringList result;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // An empty pair, as a closing "||" leaves, ends the list.
    if (description.isEmpty() && parts[i + 1].isEmpty())
      break;
    // Qt reads the patterns from the last parentheses of the entry.
    if (qsizetype open = description.lastIndexOf(QChar('(')); open > 0 && description.endsWith(QChar(')')))
      description = description.left(open).trimmed();
    QStringList patterns;
    for (const QString& pattern : parts[i + 1].split(QChar(';'), Qt::SkipEmptyParts))
      patterns << pattern.trimmed();
    result << QStringLiteral("%1 (%2)").arg(description, patterns.join(QChar(' ')));
  }
  return result;
}

// A std::string can't be built from null, so null strings are stored as empty ones, which later
// count as not given.
CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, unsigned flags,
                         const char* filter, QWidget* parent)
    : m_bOpenFileDialog(openFileDialog), m_flags(flags), m_defaultExt(defaultExt ? defaultExt : ""),
      m_fileName(fileName ? fileName : ""), m_filter(filter ? filter : ""), m_parent(parent) {}

CFileDialog::~CFileDialog() = default;

CFileDialog::Runner CFileDialog::SetRunner(Runner runner) {
  return std::exchange(TheRunner(), std::move(runner));
}

BOOL CFileDialog::OnInitDialog() {
  return TRUE;
}

int CFileDialog::DoModal() {
  QWidget* parent = m_parent ? m_parent : QApplication::activeWindow();
  m_dialog = std::make_unique<QFileDialog>(parent);
  QFileDialog& dialog = *m_dialog;
  // Set before the parts are looked up by name: a native dialog doesn't offer them as widgets.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Names are matched as the platform the program was made for does.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  FitPlacesAndColumns(dialog);
  dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode((m_bOpenFileDialog && (m_flags & OFN_FILEMUSTEXIST)) ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_flags & OFN_OVERWRITEPROMPT));
  QString folder = m_initialFolder.empty() ? QDir::currentPath() : FromPath(m_initialFolder);
  dialog.setDirectory(folder);
  if (!m_fileName.empty())
    dialog.selectFile(FromPath(m_fileName));
  if (QStringList filters = ParseFileFilter(m_filter); !filters.isEmpty())
    dialog.setNameFilters(filters);
  // Called last, so an override finds the finished dialog and its changes win; its return value
  // isn't used.
  OnInitDialog();

  int result = IDCANCEL;
  m_path.clear();
  if (Runner runner = TheRunner()) {
    result = runner(*this);
  } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    Accept(ToPath(dialog.selectedFiles().first()));
    result = IDOK;
  }
  // A runner may call Accept and still return something else, so the path is kept only with IDOK.
  if (result != IDOK)
    m_path.clear();
  // Applies after a cancel too; after a choice, Accept has already moved the dialog to the chosen
  // file's folder.
  if (!(m_flags & OFN_NOCHANGEDIR))
    QDir::setCurrent(dialog.directory().absolutePath());
  return result;
}

// With the default extension "txt", /a.d/b becomes /a.d/b.txt, since only the last component is
// searched for a dot, while /a.d/b.c stays as it is.
void CFileDialog::Accept(const std::string& path) {
  m_path = path;
  if (!m_defaultExt.empty() && LastComponent(path).find('.') == std::string::npos)
    m_path += "." + m_defaultExt;
  if (m_dialog) {
    std::size_t slash = m_path.find_last_of('/');
    // For /b the slash is at 0 and the part before it is empty, so the root is named outright.
    if (slash != std::string::npos)
      m_dialog->setDirectory(FromPath(slash == 0 ? std::string("/") : m_path.substr(0, slash)));
  }
}

std::string CFileDialog::GetFileName() const {
  return LastComponent(m_path);
}

// "a.tar.gz" gives "a.tar", and GetFileExt gives "gz".
std::string CFileDialog::GetFileTitle() const {
  std::string name = GetFileName();
  std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CFileDialog::GetFileExt() const {
  std::string name = GetFileName();
  std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

QWidget* CFileDialog::GetCommonDialogItem(int id) const {
  if (!m_dialog)
    return nullptr;
  const char* name = nullptr;
  switch (id) {
  case stc2:
    name = "fileTypeLabel";
    break;
  case cmb1:
    name = "fileTypeCombo";
    break;
  case stc3:
    name = "fileNameLabel";
    break;
  case edt1:
    name = "fileNameEdit";
    break;
  // One box holds both buttons, so either id yields that box, not a single button.
  case IDOK:
  case IDCANCEL:
    name = "buttonBox";
    break;
  default:
    return nullptr;
  }
  return m_dialog->findChild<QWidget*>(QString::fromLatin1(name));
}
