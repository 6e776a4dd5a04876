#include "platform/ui/pasted_text.h"

#include "platform/core/rtf_reader.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVariant>

namespace {
// Pasted markup names pictures and style sheets by address; none of them is
// fetched, not even from a local file.
class TextOnlyDocument : public QTextDocument {
protected:
  QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString BlockText(const QTextBlock& block) {
  QString text;
  const QString raw = block.text();
  text.reserve(raw.size());
  for (QChar c : raw) {
    if (c == QChar::ObjectReplacementCharacter)
      continue;
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      text += QChar('\n');
    else if (c == QChar::Nbsp)
      text += QChar(' ');
    else
      text += c;
  }
  return text;
}

QString TrimBreaks(QString text) {
  qsizetype from = 0;
  while (from < text.size() && text[from] == QChar('\n'))
    ++from;
  qsizetype to = text.size();
  while (to > from && text[to - 1] == QChar('\n'))
    --to;
  return text.mid(from, to - from);
}
} // namespace

QString PlainTextOfHtml(const QString& html) {
  TextOnlyDocument document;
  document.setHtml(html);
  QString text;
  bool first = true;
  QTextTable* lastTable = nullptr;
  QTextTableCell lastCell;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QTextTable* table = QTextCursor(block).currentTable();
    const QTextTableCell cell = table ? table->cellAt(block.position()) : QTextTableCell();
    const QString blockText = BlockText(block);
    // The document puts an empty paragraph before and after every table;
    // they were no paragraphs of the page.
    if (!table && blockText.isEmpty()) {
      const QTextBlock previous = block.previous();
      const QTextBlock next = block.next();
      if ((previous.isValid() && QTextCursor(previous).currentTable()) ||
          (next.isValid() && QTextCursor(next).currentTable()))
        continue;
    }
    if (!first) {
      const bool nextCell =
          table && table == lastTable && cell.row() == lastCell.row() && cell.column() != lastCell.column();
      text += QChar(nextCell ? ' ' : '\n');
    }
    text += blockText;
    first = false;
    lastTable = table;
    lastCell = cell;
  }
  return TrimBreaks(text);
}

QString PlainTextOfRtf(std::string_view rtf) {
  const std::optional<RtfDocument> document = ReadRtf(rtf);
  if (!document)
    return {};
  QString text;
  for (std::size_t i = 0; i < document->paragraphs.size(); ++i) {
    QString line;
    for (const RtfRun& run : document->paragraphs[i].runs)
      line += QString::fromUcs4(run.text.data(), static_cast<qsizetype>(run.text.size()));
    // The reader ends every cell in a tab: between cells it becomes the
    // space, at the end of a row nothing.
    line.replace(QChar('\t'), QChar(' '));
    while (line.endsWith(QChar(' ')))
      line.chop(1);
    if (i > 0)
      text += QChar('\n');
    text += line;
  }
  return TrimBreaks(text);
}
