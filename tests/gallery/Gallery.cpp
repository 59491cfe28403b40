#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <functional>

#include "app/FloatingPanel.h"
#include "app/Localization.h"
#include "panel/ClipListView.h"
#include "panel/ContentView.h"
#include "support/PanelFixture.h"
#include "support/Pictures.h"

/// Pictures of the panel in every state, on a store of its own and with a clock that stands still:
/// panel_gallery FOLDER [STATE…]
namespace nimbrel {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

constexpr int kAround = 28;

QPalette darkPalette() {
  QPalette palette(QColor(0x2b, 0x2b, 0x30), QColor(0x23, 0x23, 0x27));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, QColor(0xf2, 0xf2, 0xf5));
  palette.setColor(QPalette::Base, QColor(0x23, 0x23, 0x27));
  return palette;
}

/// One panel with a history that each state fills as it needs.
class Stage final : public testing::PanelFixture {
 public:
  explicit Stage(bool isDark) : dark(isDark) {
    // An afternoon in the local time, wherever that is.
    clock.wall = std::chrono::system_clock::from_time_t(
        QDateTime(QDate(2026, 3, 13), QTime(16, 40)).toSecsSinceEpoch());
    settings.maxUnpinned = 1000;
    launch();
  }
  void TestBody() override {}

  using PanelFixture::keyState;
  using PanelFixture::pasteboard;
  using PanelFixture::permission;
  using PanelFixture::store;
  using PanelFixture::trust;

  /// Copies something so many minutes ago.
  void copyAgo(std::chrono::minutes ago, const QString& app, const std::function<void()>& copying) {
    const auto now = clock.wall;
    clock.wall -= ago;
    workspace.front = RunningApplication{app.toLower(), app, 1};
    copying();
    clock.wall = now;
  }
  void text(std::chrono::minutes ago, const QString& app, const QString& copied) {
    copyAgo(ago, app, [&] { copyText(copied); });
  }
  void secret(std::chrono::minutes ago, const QString& app, const QString& copied) {
    copyAgo(ago, app, [&] { copySecret(copied); });
  }
  void picture(std::chrono::minutes ago, const QString& app, const QImage& image, const QString& ocr = {}) {
    copyAgo(ago, app, [&] { copyImage(ocr.toUtf8() + QByteArray::number(image.cacheKey())); });
    const ClipItem& clip = store().items().at(0)->clip;
    if (clip.imageFile) store().thumbnails().insert(*clip.imageFile, image);
    if (!ocr.isEmpty()) imageTexts.handler(clip.id, ocr);
  }
  void file(std::chrono::minutes ago, const QString& app, const QString& path) {
    copyAgo(ago, app, [&] {
      PasteboardSnapshot snapshot;
      snapshot.types = {u"public.file-url"_s};
      snapshot.fileUrls = {QUrl::fromLocalFile(path)};
      pasteboard.copy(snapshot);
      store().tick();
    });
  }
  [[nodiscard]] QUuid id(qsizetype row) { return store().items().at(row)->clip.id; }

  ContentView& open(const QSize& size = FloatingPanel::kSize) {
    panel = std::make_unique<FloatingPanel>();
    view = new ContentView(services(), panel.get());
    panel->setContent(view);
    panel->setBackdrop(PanelWindow::Backdrop::translucent);
    panel->resizePanel(size);
    panel->show();
    view->panelDidShow();
    QCoreApplication::processEvents();
    return *view;
  }
  void type(const QString& query) {
    QTest::keyClicks(view->findChild<QLineEdit*>(u"searchField"_s), query);
    QTest::qWait(50);
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(view->findChild<QLineEdit*>(u"searchField"_s), key, modifiers);
  }
  void click(const QString& button) {
    QTest::mouseClick(view->findChild<QWidget*>(button), Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  QMenu* menu(const QString& name) { return view->findChild<QMenu*>(name); }

  /// The panel, and what has popped up over it.
  QImage take() {
    QTest::qWait(20);
    QList<QMenu*> open = view->findChildren<QMenu*>();
    open.removeIf([](const QMenu* menu) { return !menu->isVisible(); });
    QRect shown(panel->pos(), panel->size());
    for (const QMenu* const menu : open)
      shown |= QRect(menu->pos(), menu->size()).marginsAdded({0, 0, kAround, 0});
    const qreal ratio = panel->devicePixelRatioF();
    QImage image((shown.size() + QSize(2 * kAround, 2 * kAround)) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(dark ? QColor(0x3b, 0x46, 0x55) : QColor(0xc9, 0xd3, 0xe0));
    QPainter painter(&image);
    const QPoint corner = QPoint(kAround, kAround) - shown.topLeft();
    painter.drawPixmap(corner + panel->pos(), panel->grab());
    for (QMenu* const menu : std::as_const(open))
      painter.drawPixmap(corner + menu->pos(), menu->grab());
    return image;
  }

  bool dark;
  std::unique_ptr<FloatingPanel> panel;
  ContentView* view = nullptr;
};

QImage gradient(const QSize& size, const QColor& from, const QColor& to) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient shades(0, 0, size.width(), size.height());
  shades.setColorAt(0, from);
  shades.setColorAt(1, to);
  painter.fillRect(image.rect(), shades);
  return image;
}

void fillDay(Stage& stage) {
  stage.file(4320min, u"Dolphin"_s, u"/home/ana/Documentos/informe-trimestral.pdf"_s);
  stage.copyAgo(1500min, u"Kate"_s, [&] {
    stage.store().addRemoteText(u"Reunión el jueves a las 10:30, sala 4"_s, RemoteDeviceType::iPhone);
  });
  stage.text(1460min, u"Thunderbird"_s,
             u"Hola, te escribo el {fecha} por el presupuesto que me pediste ayer"_s);
  stage.store().togglePin(stage.id(0));
  stage.secret(3min, u"Konsole"_s, u"ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s);
  stage.picture(2min, u"Spectacle"_s,
                gradient({256, 192}, QColor(0x7c, 0xc0, 0xff), QColor(0xff, 0xb2, 0x7c)),
                u"Factura nº 2026-114 · Total 1.284,60 €"_s);
  stage.text(1min, u"Kate"_s, u"https://docs.example.org/guia/instalacion#requisitos"_s);
  stage.store().addToQueue(stage.id(0));
}

void fillSongs(Stage& stage) {
  stage.text(
      4320min * 4, u"Firefox"_s,
      u"Apuntes de literatura del siglo XIX, tema 4. "_s +
          u"El romanticismo llegó tarde y se fue pronto, y dejó obras que se leen todavía. "_s.repeated(5) +
          u"Entre ellas están las «canciones populares» que recogió Augusto Ferrán."_s);
  stage.text(4400min, u"Kate"_s, u"La Canción del pirata, de Espronceda"_s);
  stage.store().togglePin(stage.id(0));
  stage.text(180min, u"Writer"_s, u"Receta de canción de cuna: acordes y letra completa"_s);
  for (qsizetype row = 0; row < 3; ++row)
    stage.store().setCollection(stage.id(row), u"Proyecto Atlas"_s);
  fillDay(stage);
}

void fillStrange(Stage& stage) {
  stage.text(8min, u"Kate"_s, u"a\tb\r\nc\u2028d  e\n\n\tlíneas y tabuladores"_s);
  stage.text(
      7min, u"Kate"_s,
      u"Z\u0351\u036bͫ\u0343ͪ\u0302ͫ\u033dͯ\u0357a\u030a\u0301l\u0310\u0311g\u0308o, cafe\u0301, an\u0303o"_s);
  stage.text(6min, u"🦊 Zorro"_s,
             u"👩‍👩‍👧 🇪🇸 👍🏽 emoji en una línea, ❤️ y banderas 🏳️‍🌈"_s);
  stage.text(5min, QString(60, u'W'), u"Aplicación de nombre larguísimo"_s);
  stage.text(4min, u"Kate"_s, QString(5000, u'W'));
  stage.file(
      3min, u"Dolphin"_s,
      u"/home/ana/Documentos/Universidad/2026/Segundo semestre/Entregas finales/memoria-definitiva-v7.odt"_s);
  stage.text(2min, u"Kate"_s,
             u"Съешь ещё этих мягких французских булок, да выпей чаю · Ξεσκεπάζω τὴν ψυχοφθόρα"_s);
  stage.text(1min, u"Kate"_s,
             u"שלום עולם, זהו טקסט מימין לשמאל שנמשך ונמשך עד שאינו נכנס עוד בשורה אחת של החלונית"_s);
}

struct State {
  QString name;
  std::function<void(Stage&)> prepare;
};

void allBanners(Stage& stage) {
  stage.trust.trusted = false;
  stage.pasteboard.given = Pasteboard::Access::alwaysDeny;
  stage.keyState = HistoryCipher::KeyState::unreadable;
  stage.permission.recheck();
  stage.store().setPaused(true);
}

void hoverSecondRow(Stage& stage) {
  auto* const list = stage.view->findChild<ClipListView*>();
  list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
}

const QList<State>& states() {
  static const QList<State> all{
      {u"list"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
       }},
      {u"list-smallest"_s,
       [](Stage& s) {
         fillDay(s);
         s.open(FloatingPanel::kMinimumSize);
       }},
      {u"list-largest"_s,
       [](Stage& s) {
         fillSongs(s);
         s.open(FloatingPanel::kMaximumSize);
       }},
      {u"search"_s,
       [](Stage& s) {
         fillSongs(s);
         s.open();
         s.click(u"filterButton"_s);
         for (QAction* const action : s.menu(u"filterMenu"_s)->actions())
           if (action->text() == u"Proyecto Atlas") action->trigger();
         s.menu(u"filterMenu"_s)->close();
         s.type(u"cancion"_s);
       }},
      {u"no-results"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         s.type(u"zzz"_s);
       }},
      {u"empty"_s, [](Stage& s) { s.open(); }},
      {u"paused"_s,
       [](Stage& s) {
         fillDay(s);
         s.store().setPaused(true);
         s.open();
       }},
      {u"banners"_s,
       [](Stage& s) {
         fillDay(s);
         allBanners(s);
         s.open();
       }},
      {u"banners-smallest"_s,
       [](Stage& s) {
         fillDay(s);
         allBanners(s);
         s.open(FloatingPanel::kMinimumSize);
       }},
      {u"unencrypted"_s,
       [](Stage& s) {
         fillDay(s);
         s.keyState = HistoryCipher::KeyState::unavailable;
         s.open();
       }},
      {u"gear-menu"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         s.click(u"gear"_s);
       }},
      {u"filter-menu"_s,
       [](Stage& s) {
         fillSongs(s);
         s.open();
         s.click(u"filterButton"_s);
       }},
      {u"clip-menu"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         s.press(Qt::Key_F10, Qt::ShiftModifier);
       }},
      {u"transforms"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         s.press(Qt::Key_F10, Qt::ShiftModifier);
         QTest::keyClick(s.menu(u"clipMenu"_s), Qt::Key_Down);
         QTest::keyClick(s.menu(u"clipMenu"_s), Qt::Key_Down);
         QTest::keyClick(s.menu(u"clipMenu"_s), Qt::Key_Right);
         QTest::qWait(100);
       }},
      {u"collection"_s,
       [](Stage& s) {
         fillSongs(s);
         s.open();
         s.press(Qt::Key_K, Qt::ControlModifier);
       }},
      {u"clear"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         s.click(u"gear"_s);
         QMenu* const menu = s.menu(u"gearMenu"_s);
         menu->actions().at(1)->trigger();
         menu->close();
       }},
      {u"undo"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         s.press(Qt::Key_Delete, Qt::ControlModifier);
       }},
      {u"row-buttons"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         hoverSecondRow(s);
       }},
      {u"revealed"_s,
       [](Stage& s) {
         fillDay(s);
         s.open();
         hoverSecondRow(s);
         s.click(u"rowUnlock"_s);
       }},
      {u"strange-texts"_s,
       [](Stage& s) {
         fillStrange(s);
         s.open();
       }},
      {u"pictures"_s,
       [](Stage& s) {
         s.picture(5min, u"GIMP"_s, gradient({4, 256}, Qt::red, Qt::blue));
         s.picture(4min, u"GIMP"_s, gradient({256, 2}, Qt::darkGreen, Qt::yellow));
         s.picture(3min, u"GIMP"_s, gradient({256, 90}, Qt::black, Qt::white));
         s.picture(2min, u"GIMP"_s, gradient({1, 1}, Qt::magenta, Qt::magenta), u"un solo píxel"_s);
         s.picture(1min, u"Spectacle"_s,
                   gradient({256, 160}, QColor(0x23, 0x79, 0x4f), QColor(0xff, 0xe0, 0x90)),
                   u"Presupuesto anual\nTotal 18.200 €"_s);
         s.open();
       }},
  };
  return all;
}

int takeAll(const QString& folder, const QStringList& wanted) {
  QDir().mkpath(folder);
  int taken = 0;
  for (const bool dark : {false, true}) {
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    for (const State& state : states()) {
      if (!wanted.isEmpty() && !wanted.contains(state.name)) continue;
      Stage stage(dark);
      state.prepare(stage);
      const QString name = state.name + (dark ? u"-dark.png"_s : u"-light.png"_s);
      taken += stage.take().save(folder + u'/' + name) ? 1 : 0;
      stage.panel.reset();
    }
  }
  return taken;
}

}  // namespace
}  // namespace nimbrel

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setFont(QFont(QStringLiteral("Inter"), 10));
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  const nimbrel::Localization localization(nimbrel::interfaceLanguage({QStringLiteral("es")}));
  const QStringList arguments = QApplication::arguments().mid(1);
  if (arguments.isEmpty()) return 2;
  return nimbrel::takeAll(arguments.first(), arguments.mid(1)) > 0 ? 0 : 1;
}
