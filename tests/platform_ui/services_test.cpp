/*
 * Checks the Qt services around the program's windows: packed DIBs, drive lists, the help file,
 * message boxes, the combo box, the wait cursor, work on a second thread and the clipboard.
 * Several of these go through replaceable hooks that outlive a test, so a test puts in its own and
 * clears or restores it at the end. Calls that block in a modal window are answered from inside:
 * by a timer for the message box and by the modal hook for the dialog.
 */
#include "platform/core/message_box.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help.h"
#include "platform/ui/packed_dib.h"
#include "platform/ui/painted_wait.h"
#include "platform/ui/qt_message_box.h"
#include "platform/ui/removable_drives.h"
#include "platform/ui/wait_cursor.h"
#include "tests/platform_ui/ui_test_support.h"
#include "tests/support/temp_dir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(PackedDib, ImageBecomesA24BitBottomUpDibAndBack) {
  QImage image(3, 2, QImage::Format_RGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0)); // top left
  image.setPixel(1, 0, qRgb(0, 255, 0));
  image.setPixel(2, 0, qRgb(0, 0, 255));
  image.setPixel(0, 1, qRgb(1, 2, 3)); // bottom left
  image.setPixel(1, 1, qRgb(4, 5, 6));
  image.setPixel(2, 1, qRgb(7, 8, 9));
  std::vector<std::uint8_t> dib = PackedDibFromImage(image);
  // 40-byte header, rows of 9 bytes padded to 12, the bottom row first.
  ASSERT_EQ(dib.size(), 40u + 2 * 12);
  // The offsets are those of a BITMAPINFOHEADER: 0 holds its own size, 14 the bits per pixel.
  EXPECT_EQ(dib[0], 40);
  EXPECT_EQ(dib[14], 24);
  EXPECT_EQ(dib[20], 24); // biSizeImage
  // Pixels are stored blue first, so the bottom left pixel (1, 2, 3) comes out as 3, 2, 1. The
  // three zeros at the end are the row's padding.
  EXPECT_EQ(std::vector<std::uint8_t>(dib.begin() + 40, dib.begin() + 52),
            (std::vector<std::uint8_t>{3, 2, 1, 6, 5, 4, 9, 8, 7, 0, 0, 0}));
  EXPECT_EQ(std::vector<std::uint8_t>(dib.begin() + 52, dib.begin() + 55),
            (std::vector<std::uint8_t>{0, 0, 255}));

  QImage back = ImageFromPackedDib(dib);
  ASSERT_FALSE(back.isNull());
  // QImage equality also compares the pixel format, so the result is brought to RGB32 first.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image);
}

TEST(PackedDib, BadBytesGiveANullImage) {
  // Four pixels of 3 bytes need no padding, so the valid DIB has 40 + 4 * 12 = 88 bytes. The bad
  // ones, apart from the empty one, are cut from it or differ in one byte.
  std::vector<std::uint8_t> valid = PackedDibFromImage(QImage(4, 4, QImage::Format_RGB32));
  std::vector<std::uint8_t> shortHeader(valid.begin(), valid.begin() + 20);
  std::vector<std::uint8_t> truncated(valid.begin(), valid.begin() + 44);
  std::vector<std::uint8_t> manyColours = valid;
  // Byte 33 is the second byte of the little-endian biClrUsed, so 0x10 there means 0x1000. A table
  // of that many four-byte entries cannot fit in 88 bytes.
  manyColours[33] = 0x10; // 4096 colours
  std::vector<std::uint8_t> hugeHeader = valid;
  // As the top byte of the header size, this makes the header claim 0x7F000028 bytes.
  hugeHeader[3] = 0x7F;
  for (const auto& bad : {std::vector<std::uint8_t>{}, shortHeader, truncated, manyColours, hugeHeader})
    EXPECT_TRUE(ImageFromPackedDib(bad).isNull()) << bad.size();
}

TEST(RemovableDrives, MountTableGivesRemovableAndMediaMounts) {
  const char* table = "/dev/sda2 / ext4 rw 0 0\n"
                      "/dev/sdb1 /mnt/stick vfat rw 0 0\n"
                      "/dev/sdc1 /media/pupil/MY\\040DISK vfat rw 0 0\n"
                      "proc /proc proc rw 0 0\n"
                      "/dev/sdb1 /mnt/stick vfat rw 0 0\n"
                      "garbage\n";
  // Only sdb1 counts as removable here, so sdc1 is listed for its place under /media. The octal
  // \040 in its path is a space, the repeated sdb1 line adds nothing, and the line without fields
  // is skipped.
  auto removable = [](const std::string& device) { return device == "/dev/sdb1"; };
  EXPECT_EQ(ParseRemovableMounts(table, removable),
            (std::vector<std::string>{"/mnt/stick", "/media/pupil/MY DISK"}));
}

TEST(RemovableDrives, StandInListIsSplitAtColons) {
  const struct {
    const char* list;
    std::vector<std::string> drives;
  } cases[] = {
      {"", {}},
      {"/tmp/stick", {"/tmp/stick"}},
      {"/tmp/a:/tmp/My Disk", {"/tmp/a", "/tmp/My Disk"}},
      {":/tmp/a::/tmp/b:", {"/tmp/a", "/tmp/b"}},
      {"/tmp/a:/tmp/b:/tmp/a", {"/tmp/a", "/tmp/b"}},
  };
  // Empty pieces from leading, doubled or trailing colons are dropped, and a repeated folder keeps
  // its first place.
  for (const auto& c : cases)
    EXPECT_EQ(ParseDriveList(c.list), c.drives) << c.list;
}

TEST(RemovableDrives, ProviderReplacesTheSystemList) {
  SetDriveProvider([] { return std::vector<std::string>{"/media/floppy"}; });
  EXPECT_EQ(GetRemovableDrives(), std::vector<std::string>{"/media/floppy"});
  // An empty function takes the provider out again, so later tests do not get its list.
  SetDriveProvider({});
}

TEST(Help, MissingFileIsReportedAndExistingOneOpened) {
  TempDir dir;
  std::vector<std::string> opened;
  SetHelpLauncher([&](const std::string& file) {
    opened.push_back(file);
    return true;
  });
  MessageRecorder recorder;
  // A missing file gives one message with its path and must not reach the launcher; the single
  // entry in opened at the end proves that.
  EXPECT_FALSE(WinHelp(dir / "folivo.html"));
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_NE(recorder.messages[0].find(dir / "folivo.html"), std::string::npos);
  std::string help = dir.Write("folivo.html", "<p>Help</p>");
  EXPECT_TRUE(WinHelp(help, HELP_CONTENTS));
  EXPECT_EQ(opened, std::vector<std::string>{help});
  // The launcher refers to the local vector, so it must be gone before the test returns.
  SetHelpLauncher({});
}

TEST(Help, DefaultFileIsTheProgramPathWithHtml) {
  // The expected name comes from the test executable, so renaming that program breaks this test.
  std::string help = GetDefaultHelpFile();
  EXPECT_TRUE(help.ends_with("/platform_ui_tests.html")) << help;
}

// The installed message box is captioned "Folivo", shows a path in its text
// with its real letters and answers with the id of the button pressed.
TEST(QtMessageBox, ShowsTheTextUnderTheCaptionFolivo) {
  MessageBoxHandler previous = SetMessageBoxHandler({});
  InstallQtMessageBox();
  QString title, text;
  // AfxMessageBox does not return until a button is pressed. The timer is therefore set before the
  // call and fires in the event loop of the open box, which is then the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    title = box->windowTitle();
    text = box->text();
    box->button(QMessageBox::No)->click();
  });
  // The d is written as \x64 because a plain d is a hex digit and would be read as part of the
  // escape before it.
  int answer = AfxMessageBox("Delete \"/media/\xC5\x81\xC3\xB3\x64\xC5\xBA caf\xC3\xA9\"?",
                             MB_YESNO | MB_ICONQUESTION);
  SetMessageBoxHandler(previous);
  EXPECT_EQ(answer, IDNO);
  EXPECT_EQ(title, QStringLiteral("Folivo"));
  EXPECT_EQ(text, QStringLiteral(u"Delete \"/media/\u0141\u00F3d\u017A caf\u00E9\"?"));
}

TEST(ComboBox, SortedListKeepsOrderAndSelectsByPrefix) {
  CDialog dialog(253);
  // The checks run inside DoModal, while the controls of the dialog exist; EndDialog at the end
  // lets it return.
  CDialog::SetModalHook([](CDialog& d) {
    CComboBox drives;
    ASSERT_TRUE(drives.Attach(d.GetDlgItem(1022)));
    EXPECT_EQ(drives.AddString("B:"), 0);
    // "A:" goes in ahead of "B:", so it gets index 0 as well and moves "B:" to 1.
    EXPECT_EQ(drives.AddString("A:"), 0);
    EXPECT_EQ(drives.AddString("E:"), 2);
    EXPECT_EQ(drives.GetLBText(1), "B:");
    // The search ignores case and, with -1, covers the list from its start. A search without a
    // match, as for "C:" below, leaves the selection alone.
    EXPECT_EQ(drives.SelectString(-1, "b:"), 1);
    EXPECT_EQ(d.GetDlgItemText(1022), "B:");
    EXPECT_EQ(drives.SelectString(-1, "C:"), -1);
    EXPECT_EQ(drives.GetCurSel(), 1);
    // A path is shown with its real letters, sorted among the rest by
    // them, and kept byte for byte.
    const std::string lodz = "/media/\xC5\x81\xC3\xB3\x64\xC5\xBA pendrive";
    EXPECT_EQ(drives.AddPath(lodz), 0);
    EXPECT_EQ(drives.AddPath("/media/ann"), 0);
    EXPECT_EQ(drives.GetItemPath(1), lodz);
    EXPECT_EQ(qobject_cast<QComboBox*>(d.GetDlgItem(1022))->itemText(1),
              QStringLiteral(u"/media/\u0141\u00F3d\u017A pendrive"));
    // Index 2 is "A:", which was added as plain text and so has no path; index 5 is one past the
    // last of the five entries.
    EXPECT_EQ(drives.GetItemPath(2), "");
    EXPECT_EQ(drives.GetItemPath(5), "");
    // Control 1009 is an edit box, and attaching to anything but a combo box must fail.
    EXPECT_FALSE(drives.Attach(d.GetDlgItem(1009)));
    d.EndDialog(2);
  });
  dialog.DoModal();
  CDialog::SetModalHook({});
}

TEST(WaitCursor, ShowsWhileItLives) {
  {
    CWaitCursor wait;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A window that counts its paints.
class PaintCounter : public QWidget {
public:
  // Atomic because the work thread reads it while the window's thread is painting.
  std::atomic<int> m_paints{0};

protected:
  void paintEvent(QPaintEvent*) override { ++m_paints; }
};

// While the work waits on its own thread, the window is still painted, the
// wait cursor shows, and clicks wait for the end.
TEST(PaintedWait, WindowsRepaintUnderTheWaitCursorWhileTheWorkRuns) {
  PaintCounter window;
  window.resize(100, 100);
  window.show();
  // Lets the first paints of the new window happen now, so they are not counted as paints during
  // the work.
  QCoreApplication::processEvents();
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.repaint(); });
  repaint.start(20);
  // Starts below zero, so work that never ran fails the check too.
  std::atomic<int> paintsDuringWork{-1};
  std::atomic<bool> waitCursor{false};
  std::thread::id workThread;
  const int before = window.m_paints;
  RunWhilePainting([&] {
    workThread = std::this_thread::get_id();
    // At one repaint in 20 ms, 400 ms have room for about 20; asking for 5 leaves slack for a slow
    // machine.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    paintsDuringWork = window.m_paints - before;
    const QCursor* cursor = QGuiApplication::overrideCursor();
    waitCursor = cursor != nullptr && cursor->shape() == Qt::WaitCursor;
  });
  EXPECT_NE(workThread, std::this_thread::get_id());
  EXPECT_GE(paintsDuringWork, 5);
  EXPECT_TRUE(waitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(PaintedWait, ExceptionOfTheWorkReachesTheCaller) {
  EXPECT_THROW(RunWhilePainting([] { throw std::runtime_error("file"); }), std::runtime_error);
  // The wait cursor must be taken off on the way out of a failed call as well.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace

namespace {

// The system clipboard keeps CR LF on the program's side and takes
// bitmaps as 24-bit packed DIBs.
TEST(SystemClipboard, TextAndBitmapsRoundTrip) {
  Clipboard& clipboard = GetClipboard();
  ASSERT_TRUE(clipboard.Open());
  clipboard.SetText("caf\xE9\r\nline");
  EXPECT_TRUE(clipboard.HasText());
  EXPECT_EQ(clipboard.GetText(), "caf\xE9\r\nline");
  // Setting text must not leave a bitmap on offer.
  EXPECT_FALSE(clipboard.HasDib());

  QImage image(5, 3, QImage::Format_RGB32);
  image.fill(qRgb(10, 20, 30));
  clipboard.SetDib(PackedDibFromImage(image));
  ASSERT_TRUE(clipboard.HasDib());
  std::vector<std::uint8_t> dib = clipboard.GetDib();
  EXPECT_EQ(ImageFromPackedDib(dib).convertToFormat(QImage::Format_RGB32), image);

  clipboard.SetRichText("{\\rtf1 hi}");
  EXPECT_TRUE(clipboard.HasRichText());
  EXPECT_EQ(clipboard.GetRichText(), "{\\rtf1 hi}");
  clipboard.Close();
}

} // namespace
