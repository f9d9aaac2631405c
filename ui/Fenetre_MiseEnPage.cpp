// The layout a window gets once all its controls are made: labels level with their controls
// and wide enough for their text, and the tab order in reading order.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/Fenetre.h"

namespace ui {

namespace {

// A label and a control further apart than this do not belong together.
constexpr int Voisinage = 12;
// What a label keeps clear of the window's edge and of its neighbours.
constexpr int Marge = 2;

bool Controle(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// A label of one line, as Texte makes it; the refusal line is not laid out with the rest.
bool Etiquette(const QWidget* w) {
  const auto* l = qobject_cast<const QLabel*>(w);
  return l && !l->wordWrap() && l->objectName() != QLatin1String("Refus") &&
         !l->objectName().isEmpty() && !l->text().contains(QLatin1String("<br"));
}

QRect Dans_Parent(const QWidget* w) { return w->geometry(); }

bool Meme_Ligne(const QRect& a, const QRect& b) {
  return a.top() < b.bottom() && b.top() < a.bottom();
}

struct Situation {
  QLabel* l;
  QRect r;             // in the parent's coordinates
  QWidget* voisin;     // the control on its line next to it, if any
  int gauche, droite;  // how far it may reach on either side
};

// The label's line, its control and the room it has, among its siblings.
Situation Situe(QLabel* l) {
  QWidget* parent = l->parentWidget();
  const QRect r = Dans_Parent(l);
  Situation p{l, r, nullptr, Marge, parent->width() - Marge};
  // A group box's frame and title are not room.
  if (qobject_cast<QGroupBox*>(parent)) p.gauche = std::max(p.gauche, 6);
  if (qobject_cast<QGroupBox*>(parent)) p.droite = std::min(p.droite, parent->width() - 6);
  int plusPres = Voisinage + 1;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == l || !w->isVisibleTo(parent) || w->objectName().isEmpty()) continue;
    const QRect o = Dans_Parent(w);
    if (!Meme_Ligne(r, o)) continue;
    // Whatever stands on the line bounds the label's room, labels too.
    if (o.right() < r.left()) p.gauche = std::max(p.gauche, o.right() + 1 + Marge);
    if (o.left() > r.right()) p.droite = std::min(p.droite, o.left() - Marge);
    if (!Controle(w)) continue;
    const int ecart = o.left() > r.right() ? o.left() - r.right() : r.left() - o.right();
    if (ecart >= 0 && ecart < plusPres) {
      plusPres = ecart;
      p.voisin = w;
    }
  }
  return p;
}

int Largeur(const QLabel* l, const QFont& f) {
  return QFontMetrics(f).horizontalAdvance(l->text()) + 2 * l->margin() + 1;
}

// The box the label needs, grown on the side away from its alignment while there is room there,
// then on the other side.
QRect Elargie(const Situation& p, int besoin) {
  QRect r = p.r;
  if (besoin <= r.width()) return r;
  const Qt::Alignment a = p.l->alignment();
  int manque = besoin - r.width();
  auto aDroite = [&] {
    const int pris = std::min(manque, std::max(0, p.droite - r.right()));
    r.setRight(r.right() + pris);
    manque -= pris;
  };
  auto aGauche = [&] {
    const int pris = std::min(manque, std::max(0, r.left() - p.gauche));
    r.setLeft(r.left() - pris);
    manque -= pris;
  };
  if (a & Qt::AlignRight) {
    aGauche();
    aDroite();
  } else {
    aDroite();
    aGauche();
  }
  return r;
}

// What Tab stops at, as one piece of the reading: a control, a group of exclusive choices (its
// buttons together, where the first stands), or a group box (its controls together).
struct Piece {
  QRect r;  // in the container's coordinates
  std::vector<QWidget*> w;
  QGroupBox* boite = nullptr;
};

// Splits the pieces where nothing straddles a line across the container: along y when `lignes`,
// else along x. Each part is in order.
std::vector<std::vector<Piece>> Tranches(std::vector<Piece> v, bool lignes) {
  auto debut = [lignes](const Piece& p) { return lignes ? p.r.top() : p.r.left(); };
  auto fin = [lignes](const Piece& p) { return lignes ? p.r.bottom() : p.r.right(); };
  std::stable_sort(v.begin(), v.end(),
                   [&](const Piece& a, const Piece& b) { return debut(a) < debut(b); });
  std::vector<std::vector<Piece>> t;
  int bord = 0;
  for (const Piece& p : v) {
    if (t.empty() || debut(p) > bord) {
      t.emplace_back();
      bord = fin(p);
    }
    t.back().push_back(p);
    bord = std::max(bord, fin(p));
  }
  return t;
}

// A column of push buttons beside the rest of the window, one above the other.
bool Colonne_De_Boutons(const std::vector<Piece>& v) {
  if (v.size() < 2) return false;
  for (const Piece& p : v)
    if (p.w.size() != 1 || !qobject_cast<QPushButton*>(p.w.front())) return false;
  return Tranches(v, true).size() == v.size();
}

// Reading order by cuts, as a page is read: the bands from the top, each band's columns from
// the left, and so on inside them; a column of buttons beside the rest is read after it. Pieces
// no cut separates go by their top, then their left.
void Lecture(std::vector<Piece> v, std::vector<Piece>& sortie) {
  if (v.size() > 1) {
    const auto colonnes = Tranches(v, false);
    if (colonnes.size() > 1 && Colonne_De_Boutons(colonnes.back())) {
      for (const auto& part : colonnes) Lecture(part, sortie);
      return;
    }
    for (bool lignes : {true, false}) {
      const auto t = Tranches(v, lignes);
      if (t.size() > 1) {
        for (const auto& part : t) Lecture(part, sortie);
        return;
      }
    }
  }
  std::stable_sort(v.begin(), v.end(), [](const Piece& a, const Piece& b) {
    return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
  });
  sortie.insert(sortie.end(), v.begin(), v.end());
}

void Chaine(QWidget* conteneur, std::vector<QWidget*>& chaine) {
  std::vector<Piece> pieces;
  std::vector<QButtonGroup*> groupes;
  for (QWidget* w : conteneur->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->objectName().isEmpty() || qobject_cast<QLabel*>(w)) continue;
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      pieces.push_back({w->geometry(), {}, g});
      continue;
    }
    if (w->focusPolicy() == Qt::NoFocus) continue;
    auto* b = qobject_cast<QAbstractButton*>(w);
    QButtonGroup* g = b ? b->group() : nullptr;
    if (!g || !g->exclusive()) {
      pieces.push_back({w->geometry(), {w}});
      continue;
    }
    if (std::find(groupes.begin(), groupes.end(), g) != groupes.end()) continue;
    groupes.push_back(g);
    Piece p;
    for (QAbstractButton* m : g->buttons())
      if (m->parentWidget() == conteneur) {
        p.r = p.r.isNull() ? m->geometry() : p.r.united(m->geometry());
        p.w.push_back(m);
      }
    pieces.push_back(p);
  }
  std::vector<Piece> ordre;
  Lecture(pieces, ordre);
  for (const Piece& p : ordre) {
    if (p.boite)
      Chaine(p.boite, chaine);
    else
      chaine.insert(chaine.end(), p.w.begin(), p.w.end());
  }
}

// A check box or a radio button too narrow for its text takes the free room on its right.
void Elargit_Choix(QAbstractButton* b) {
  if (!qobject_cast<QCheckBox*>(b) && !qobject_cast<QRadioButton*>(b)) return;
  const int besoin = b->sizeHint().width();
  if (besoin <= b->width()) return;
  QWidget* parent = b->parentWidget();
  const QRect r = b->geometry();
  int droite = parent->width() - (qobject_cast<QGroupBox*>(parent) ? 6 : Marge);
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == b || !w->isVisibleTo(parent) || w->objectName().isEmpty()) continue;
    const QRect o = w->geometry();
    if (Meme_Ligne(r, o) && o.left() > r.left()) droite = std::min(droite, o.left() - Marge);
  }
  b->resize(std::max(b->width(), std::min(besoin, droite - r.left())), b->height());
}

}  // namespace

void Fenetre::Met_En_Page() {
  misEnPage_ = true;
  std::vector<Situation> places;
  for (QLabel* l : findChildren<QLabel*>())
    if (Etiquette(l)) places.push_back(Situe(l));

  // One font for all the labels: the desktop's, unless a label has no room for its text even
  // widened, and then the largest size at which every label has room.
  QFont f = font();
  const qreal taille = f.pointSizeF();
  auto tout_tient = [&](const QFont& g) {
    for (const Situation& p : places)
      if (Elargie(p, Largeur(p.l, g)).width() < Largeur(p.l, g)) return false;
    return true;
  };
  while (!tout_tient(f) && f.pointSizeF() > taille - 2) f.setPointSizeF(f.pointSizeF() - 0.25);

  for (const Situation& p : places) {
    if (f.pointSizeF() != taille) p.l->setFont(f);
    QRect r = Elargie(p, Largeur(p.l, f));
    // On the control's line: both texts are centred on the same height, so their baselines
    // meet.
    if (p.voisin) {
      r.moveTop(p.voisin->y());
      r.setHeight(p.voisin->height());
      p.l->setAlignment((p.l->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    }
    p.l->setGeometry(r);
  }
  Elargit_Les_Choix();
  Ordre_De_Lecture();
}

void Fenetre::Elargit_Les_Choix() {
  for (QAbstractButton* b : findChildren<QAbstractButton*>())
    if (!b->objectName().isEmpty()) Elargit_Choix(b);
}

void Fenetre::Ordre_De_Lecture() {
  // Tab in reading order. A group of exclusive choices is one stop: focusNextPrevChild lands on
  // its checked button only.
  std::vector<QWidget*> chaine;
  Chaine(this, chaine);
  for (std::size_t i = 1; i < chaine.size(); ++i) setTabOrder(chaine[i - 1], chaine[i]);
}

namespace {

// A button of a group of exclusive choices that has another one checked.
bool Choix_Non_Coche(const QWidget* w) {
  const auto* b = qobject_cast<const QAbstractButton*>(w);
  const QButtonGroup* g = b ? b->group() : nullptr;
  return g && g->exclusive() && g->checkedButton() && !b->isChecked();
}

}  // namespace

bool Fenetre::focusNextPrevChild(bool next) {
  // Tab enters a group of exclusive choices on its checked button and leaves it from there;
  // the arrows move among its buttons. Qt itself leaves a group at once from any of its
  // buttons, so the checked one is given the keyboard directly.
  QWidget* depart = focusWidget();
  const auto* bouton = qobject_cast<const QAbstractButton*>(depart);
  const QButtonGroup* groupeDepart = bouton ? bouton->group() : nullptr;
  for (int garde = 0; garde < 100; ++garde) {
    if (!QDialog::focusNextPrevChild(next)) return false;
    QWidget* f = focusWidget();
    if (!Choix_Non_Coche(f) || f == depart) return true;
    QButtonGroup* g = static_cast<QAbstractButton*>(f)->group();
    if (g != groupeDepart) {
      g->checkedButton()->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return true;
}

int Largeur_Titre(const QString& titre, const QFont& police) {
  // Window managers write the title in bold at about the desktop's size, between the window's
  // buttons, which they keep room for on both sides so that the title stays centred.
  QFont gras = police;
  gras.setBold(true);
  return QFontMetrics(gras).horizontalAdvance(titre) + Bords_Du_Titre;
}

void Fenetre::Elargit_Pour_Titre() {
  if (windowFlags() & Qt::FramelessWindowHint) return;
  const int manque = Largeur_Titre(windowTitle(), font()) - width();
  if (manque <= 0) return;
  // The controls keep their places relative to the window's middle.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isWindow()) w->move(w->x() + manque / 2, w->y());
  setFixedSize(width() + manque, height());
}

void Fenetre::showEvent(QShowEvent* e) {
  if (!titreMesure_) {
    titreMesure_ = true;
    Elargit_Pour_Titre();
  }
  if (!misEnPage_ && miseEnPageAuto_) Met_En_Page();
  QDialog::showEvent(e);
}

}  // namespace ui
