#include "platform/qt/qt_color_dialog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "tests/support/private_folders.h"

namespace platform = tintwright::platform;
using tintwright::PackedColor;

namespace {

// Runs `answer` on the color dialog once it is up and modal; fails the test if none appears.
void WhenDialogOpens(std::function<void(QColorDialog&)> answer) {
    auto* poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, tries, answer] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            answer(*dialog);
        } else if (++*tries > 500) {
            poll->deleteLater();
            qFatal("the color dialog did not open");
        }
    });
    poll->start(10);
}

platform::CustomColors GrayRamp() {
    platform::CustomColors ramp{};
    for (int i = 0; i < 16; ++i) ramp[static_cast<std::size_t>(i)] = i * 0x101010;
    return ramp;
}

QColor FromPacked(PackedColor p) { return QColor(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF); }

platform::ColorChoice Chosen(PackedColor color) {
    return {platform::ColorDialogOutcome::Chosen, color};
}
const platform::ColorChoice kCancelled{platform::ColorDialogOutcome::Cancelled};

// The run's runtime folder, which main makes.
std::string Runtime() { return qgetenv("XDG_RUNTIME_DIR").toStdString(); }

// Files below `folder`, so that a test can show the dialog left nothing in the user's folders.
QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) files << it.next();
    return files;
}

}  // namespace

class QtColorDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void accepted_color_comes_back_packed_data();
    void accepted_color_comes_back_packed();
    void cancel_and_close_give_nothing_data();
    void cancel_and_close_give_nothing();
    void opens_modal_over_its_owner_on_the_seed();
    void custom_colors_go_in_and_come_back_changed();
    void settings_folder_exists_only_while_a_dialog_is_open();
    void unavailable_without_a_runtime_folder_data();
    void unavailable_without_a_runtime_folder();
};

void QtColorDialogTest::accepted_color_comes_back_packed_data() {
    QTest::addColumn<bool>("temporaryFolder");
    QTest::newRow("with a temporary folder") << true;
    // One that cannot be written (here: one that does not exist) does not stop it.
    QTest::newRow("with no temporary folder") << false;
}

void QtColorDialogTest::accepted_color_comes_back_packed() {
    QFETCH(bool, temporaryFolder);
    const QByteArray before = qgetenv("TMPDIR");
    if (!temporaryFolder) {
        qputenv("TMPDIR", QFile::encodeName(QDir::tempPath() + QStringLiteral("/no such folder")));
    }
    QWidget owner;
    platform::QtColorDialog dialog(Runtime(), &owner);
    platform::CustomColors colors = GrayRamp();
    WhenDialogOpens([](QColorDialog& d) {
        d.setCurrentColor(QColor(0x33, 0x66, 0x99));
        d.accept();
    });
    const platform::ColorChoice choice = dialog.ChooseColor(0x000000, colors);
    qputenv("TMPDIR", before);
    // Red in the low byte.
    QCOMPARE(choice, Chosen(0x996633));
}

void QtColorDialogTest::cancel_and_close_give_nothing_data() {
    QTest::addColumn<bool>("close");
    QTest::newRow("cancel") << false;
    QTest::newRow("close") << true;
}

void QtColorDialogTest::cancel_and_close_give_nothing() {
    QFETCH(bool, close);
    QWidget owner;
    platform::QtColorDialog dialog(Runtime(), &owner);
    platform::CustomColors colors = GrayRamp();
    WhenDialogOpens([close](QColorDialog& d) {
        d.setCurrentColor(Qt::green);
        if (close) {
            d.close();
        } else {
            d.reject();
        }
    });
    QCOMPARE(dialog.ChooseColor(0x0080FF, colors), kCancelled);
}

void QtColorDialogTest::opens_modal_over_its_owner_on_the_seed() {
    QWidget first, owner;
    platform::QtColorDialog dialog(Runtime(), &first);
    dialog.SetOwner(&owner);
    platform::CustomColors colors = GrayRamp();
    QColor seen;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool ownDialog = false;
    WhenDialogOpens([&](QColorDialog& d) {
        seen = d.currentColor();
        parent = d.parentWidget();
        modality = d.windowModality();
        ownDialog = d.testOption(QColorDialog::DontUseNativeDialog);
        d.accept();
    });
    const platform::ColorChoice chosen = dialog.ChooseColor(0x40FFFF, colors);
    QCOMPARE(seen, QColor(0xFF, 0xFF, 0x40));
    QCOMPARE(parent, &owner);
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(ownDialog);
    QCOMPARE(chosen, Chosen(0x40FFFF));  // accepted unchanged
}

void QtColorDialogTest::custom_colors_go_in_and_come_back_changed() {
    QWidget owner;
    platform::QtColorDialog dialog(Runtime(), &owner);
    platform::CustomColors colors = GrayRamp();

    platform::CustomColors offered{};
    WhenDialogOpens([&](QColorDialog& d) {
        for (int i = 0; i < 16; ++i) {
            offered[static_cast<std::size_t>(i)] = QColorDialog::customColor(i).rgb() & 0xFFFFFF;
        }
        QColorDialog::setCustomColor(5, QColor(0x12, 0x34, 0x56));  // as the user would
        d.reject();
    });
    QCOMPARE(dialog.ChooseColor(0, colors), kCancelled);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(FromPacked(offered[static_cast<std::size_t>(i)]), FromPacked(i * 0x101010));
    }
    platform::CustomColors expected = GrayRamp();
    expected[5] = 0x563412;
    QCOMPARE(colors, expected);  // kept even though the dialog was cancelled

    // The next use offers the array as it is now, not what Qt remembers on its own.
    colors[6] = 0x0000FF;
    QColor offeredFive, offeredSix;
    WhenDialogOpens([&](QColorDialog& d) {
        offeredFive = QColorDialog::customColor(5);
        offeredSix = QColorDialog::customColor(6);
        d.accept();
    });
    QCOMPARE(dialog.ChooseColor(0, colors).outcome, platform::ColorDialogOutcome::Chosen);
    QCOMPARE(offeredFive, QColor(0x12, 0x34, 0x56));
    QCOMPARE(offeredSix, QColor(0xFF, 0, 0));
}

// The private settings folder goes with its dialog, custom colors written and all, so that a
// program ended outside the dialog leaves nothing behind; it is made in the runtime folder, never
// in the temporary folder.
void QtColorDialogTest::settings_folder_exists_only_while_a_dialog_is_open() {
    const QString runtime = QFile::decodeName(QByteArray::fromStdString(Runtime()));
    const QString temporary = QDir::tempPath();
    QWidget owner;
    platform::QtColorDialog dialog(Runtime(), &owner);
    QVERIFY(FilesUnder(runtime).isEmpty());
    platform::CustomColors colors = GrayRamp();
    for (const bool accept : {false, true}) {
        QStringList whileOpen, temporaryWhileOpen;
        WhenDialogOpens([&](QColorDialog& d) {
            whileOpen = FilesUnder(runtime);
            temporaryWhileOpen = FilesUnder(temporary);
            QColorDialog::setCustomColor(3, QColor(1, 2, 3));
            if (accept) {
                d.accept();
            } else {
                d.reject();
            }
        });
        QCOMPARE(dialog.ChooseColor(0x000000, colors).outcome,
                 accept ? platform::ColorDialogOutcome::Chosen
                        : platform::ColorDialogOutcome::Cancelled);
        QCOMPARE(whileOpen.size(), 1);
        QVERIFY2(whileOpen[0].startsWith(runtime + QStringLiteral("/tintwright-color-dialog-")),
                 qPrintable(whileOpen[0]));
        QCOMPARE(temporaryWhileOpen, QStringList());
        QCOMPARE(FilesUnder(runtime), QStringList());
    }
    QCOMPARE(colors[3], 0x030201);
}

void QtColorDialogTest::unavailable_without_a_runtime_folder_data() {
    QTest::addColumn<QString>("runtime");
    QTest::newRow("none") << "";
    QTest::newRow("one in which no folder can be made") << "/proc/no such folder";
}

// Nothing opens, and the custom colors stay as they were.
void QtColorDialogTest::unavailable_without_a_runtime_folder() {
    QFETCH(QString, runtime);
    QWidget owner;
    platform::QtColorDialog dialog(QFile::encodeName(runtime).toStdString(), &owner);
    platform::CustomColors colors = GrayRamp();
    QCOMPARE(dialog.ChooseColor(0x0080FF, colors),
             platform::ColorChoice{platform::ColorDialogOutcome::Unavailable});
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(colors == GrayRamp());
}

// A fresh home, runtime and temporary folder for the whole run, looked at after the application
// and every dialog are gone: Qt writes its dialog's custom colors when a dialog is destroyed, and
// the dialogs' settings folders go into the runtime folder.
int main(int argc, char** argv) {
    return ExecInPrivateFolders<QApplication, QtColorDialogTest>(argc, argv);
}

#include "qt_color_dialog_test.moc"
