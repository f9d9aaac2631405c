#include "ui/Saisie.h"

#include "ui/Fenetre.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#include "base/NumberFormat.h"
#include "platform/Placement.h"
#include "platform/Seam.h"

namespace ui {

namespace {

// Where a field keeps what it was given to show.
constexpr const char* ValeurMontree = "corvane.valeur";
constexpr const char* TexteMontre = "corvane.texte";
constexpr const char* RefusRelie = "corvane.refus";
constexpr const char* EditeDepuis = "corvane.edite";  // typed in since last shown
constexpr const char* EditionRelie = "corvane.edition";

// The room between a field and the refusal beside it, so that the line's frame does not read
// as the field's border.
constexpr int Ecart_Refus_Champ = 4;
// Under or over the field, one pixel: the line's frame off the field's border.
constexpr int Ecart_Refus_Rang = 1;
// The room the line keeps from the window's edges when it stands inside the window.
constexpr int Marge_Refus = 2;

QRect Dans_Fenetre(const QWidget* w, const QWidget* fenetre) {
  return {w->mapTo(fenetre, QPoint(0, 0)), w->size()};
}

// A line standing outside its window is a window of its own: it goes when its window moves
// or hides, as it would be left behind.
class Suivi_Refus : public QObject {
 public:
  explicit Suivi_Refus(QLabel* ligne) : QObject(ligne), ligne_(ligne) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if ((e->type() == QEvent::Move || e->type() == QEvent::Hide) && ligne_->isWindow()) ligne_->hide();
    return false;
  }

 private:
  QLabel* ligne_;
};

QLabel* Cree_Ligne(QWidget* fenetre) {
  auto* l = new QLabel(fenetre);
  l->setObjectName(QStringLiteral("Refus"));
  // A tooltip's colours and a thin frame: it stands over the controls it may cover.
  l->setAutoFillBackground(true);
  l->setBackgroundRole(QPalette::ToolTipBase);
  l->setForegroundRole(QPalette::ToolTipText);
  l->setFrameShape(QFrame::Box);
  l->setMargin(2);
  l->setFocusPolicy(Qt::NoFocus);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->setAttribute(Qt::WA_ShowWithoutActivating);
  // Measured as a child of the window, it keeps the window's font and colours past its edge.
  l->setAttribute(Qt::WA_WindowPropagation);
  fenetre->installEventFilter(new Suivi_Refus(l));
  return l;
}

// Beside its field: on its right, else its left, level with it; else just below or above it,
// slid along it into the window, or ending at its right edge. Never over the field or off the
// screen. Of these places, the one that covers least of the window's push buttons (among them
// the one that answers the refusal: none where any place leaves them all clear), then of its
// other controls, then of its texts, and inside the window rather than past its edge, where the
// line is a window of its own, as a tooltip. A reason wider than the room it has wraps onto more
// lines rather than lose its end: below or above the field, as wide as the window; beside it,
// as wide as the screen leaves, down to half its own width.
void Place_Ligne(QLabel* l, QLineEdit* champ) {
  QWidget* fenetre = champ->window();
  if (l->isWindow()) l->setWindowFlags(Qt::Widget);
  l->setWordWrap(false);
  l->adjustSize();
  const QSize ligne = l->size();
  const auto hauteur = [l, ligne](int largeur) {
    if (largeur >= ligne.width()) return ligne.height();
    l->setWordWrap(true);
    const int h = l->heightForWidth(largeur);
    l->setWordWrap(false);
    return h;
  };
  const QRect f = Dans_Fenetre(champ, fenetre);
  const QRect interieur = fenetre->rect();
  const QPoint origine = fenetre->mapToGlobal(QPoint(0, 0));
  const QRect ecran = platform::Aire_Ecran(fenetre).translated(-origine);

  // The window's controls, those placed in it or in one of its group boxes: its push buttons,
  // its other controls (fields, boxes to tick) and its texts.
  std::vector<QRect> boutons, saisies, textes;
  for (const QWidget* w : fenetre->findChildren<QWidget*>()) {
    if (w == l || w == champ || w->isWindow() || !w->isVisible() || qobject_cast<const QGroupBox*>(w)) continue;
    const QWidget* p = w->parentWidget();
    if (p != fenetre && !qobject_cast<const QGroupBox*>(p)) continue;
    const bool bouton = qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w);
    (bouton ? boutons : qobject_cast<const QLabel*>(w) ? textes : saisies).push_back(Dans_Fenetre(w, fenetre));
  }
  const auto couvert = [](const std::vector<QRect>& v, const QRect& r) {
    long long a = 0;
    for (const QRect& c : v)
      if (const QRect k = c.intersected(r); !k.isEmpty()) a += static_cast<long long>(k.width()) * k.height();
    return a;
  };

  // Beside: as wide as the screen leaves on that side, level with the field's middle.
  const auto a_cote = [&](bool droite) {
    const int bord = droite ? f.right() + 1 + Ecart_Refus_Champ : f.left() - Ecart_Refus_Champ;
    const int libre = droite ? ecran.right() + 1 - bord : bord - ecran.left();
    const int w = std::min(ligne.width(), libre);
    if (2 * w < ligne.width()) return QRect();
    const int h = hauteur(w);
    return QRect(droite ? bord : bord - w, f.top() + (f.height() - h) / 2, w, h);
  };
  // Below or above: from the field's left edge, as wide as the window allows; or ending at the
  // field's right edge, clear of what stands right of the field (the buttons of a page).
  const int large = std::max(1, std::min(ligne.width(), interieur.width() - 2 * Marge_Refus));
  const int haut = hauteur(large);
  const int x_sous = std::max(Marge_Refus, std::min(f.left(), interieur.width() - Marge_Refus - large));
  const int y_sous = f.bottom() + 1 + Ecart_Refus_Rang;
  const QRect sous(x_sous, y_sous, large, haut);
  const int etroit = std::max(1, std::min(ligne.width(), f.right() + 1 - Marge_Refus));
  const int haut_etroit = hauteur(etroit);
  const int x_etroit = f.right() + 1 - etroit;
  const QRect places[] = {a_cote(true),
                          a_cote(false),
                          sous,
                          {x_sous, f.top() - Ecart_Refus_Rang - haut, large, haut},
                          {x_etroit, y_sous, etroit, haut_etroit},
                          {x_etroit, f.top() - Ecart_Refus_Rang - haut_etroit, etroit, haut_etroit}};

  std::optional<std::tuple<long long, long long, long long, bool, std::size_t>> meilleur;
  QRect choisie = sous;  // where every place is off the screen
  for (std::size_t i = 0; i < std::size(places); ++i) {
    const QRect& r = places[i];
    if (r.isEmpty() || r.intersects(f) || !ecran.contains(r)) continue;
    const std::tuple<long long, long long, long long, bool, std::size_t> prix{
        couvert(boutons, r), couvert(saisies, r), couvert(textes, r), !interieur.contains(r), i};
    if (!meilleur || prix < *meilleur) {
      meilleur = prix;
      choisie = r;
    }
  }
  l->setWordWrap(choisie.width() < ligne.width());
  if (interieur.contains(choisie)) {
    l->setGeometry(choisie);
    return;
  }
  l->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
  l->setGeometry(choisie.translated(origine));
}

}  // namespace

void Montre_Nombre(QLineEdit* champ, double valeur, const QString& texte) {
  champ->setText(texte);
  champ->setProperty(ValeurMontree, valeur);
  champ->setProperty(TexteMontre, texte);
  champ->setProperty(EditeDepuis, false);
  // Only the user's own edits count: setText above and later ones emit no textEdited.
  if (!champ->property(EditionRelie).toBool()) {
    champ->setProperty(EditionRelie, true);
    QObject::connect(champ, &QLineEdit::textEdited, champ,
                     [champ] { champ->setProperty(EditeDepuis, true); });
  }
}

bool Intact(const QLineEdit* champ) {
  const QVariant t = champ->property(TexteMontre);
  return t.isValid() && t.toString() == champ->text();
}

bool Edite(const QLineEdit* champ) { return !Intact(champ) || champ->property(EditeDepuis).toBool(); }

void Separateur_Affiche(QLineEdit* champ) {
  if (Intact(champ)) return;
  const QString t = champ->text();
  if (!NumberFormat::FromUserText(t.trimmed().toStdString())) return;
  QString u = t;
  const QChar sep = QLatin1Char(NumberFormat::DecimalSeparator);
  for (QChar& c : u)
    if (c == QLatin1Char('.') || c == QLatin1Char(',')) c = sep;
  if (u != t) champ->setText(u);
}

std::optional<double> Lit_Nombre(const QLineEdit* champ, std::optional<double> vide) {
  if (Intact(champ)) return champ->property(ValeurMontree).toDouble();
  const QString t = champ->text().trimmed();
  if (t.isEmpty()) return vide;
  return NumberFormat::FromUserText(t.toStdString());
}

void Refuse(QLineEdit* champ, const QString& pourquoi) {
  platform::beep();
  QWidget* fenetre = champ->window();
  QLabel* l = Ligne_Refus(fenetre);
  if (!l) l = Cree_Ligne(fenetre);
  l->setText(pourquoi);
  Place_Ligne(l, champ);
  l->raise();
  l->show();
  // The line says why this field was refused; once the user changes it, it has said it.
  if (!champ->property(RefusRelie).toBool()) {
    champ->setProperty(RefusRelie, true);
    QObject::connect(champ, &QLineEdit::textEdited, champ, [champ] {
      if (QLabel* ligne = Ligne_Refus(champ->window())) ligne->hide();
    });
  }
  Marque(champ);
}

void Refuse(QLineEdit* champ, const char* pourquoi) { Refuse(champ, QString::fromUtf8(pourquoi)); }

std::optional<double> Nombre_Admis(QLineEdit* champ, const std::function<bool(double)>& admis,
                                   const char* pourquoi, std::optional<double> vide) {
  const std::optional<double> v = Lit_Nombre(champ, vide);
  if (!v || !admis(*v)) {
    Refuse(champ, pourquoi);
    return std::nullopt;
  }
  return v;
}

QLabel* Ligne_Refus(const QWidget* fenetre) {
  return fenetre->findChild<QLabel*>(QStringLiteral("Refus"), Qt::FindDirectChildrenOnly);
}

}  // namespace ui
