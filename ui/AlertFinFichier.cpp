/*
 * Builds a fixed-size modal confirmation and beeps twice while doing so. The answer is kept in
 * Fini as well as in the dialog's result: the first button sets it to true and accepts, and
 * whatever goes through reject sets it to false.
 */
#include "ui/AlertFinFichier.h"

#include <QLabel>
#include <QPushButton>

#include "platform/Seam.h"

namespace ui {

AlertFinFichier::AlertFinFichier() {
  // A plain box without a title bar.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(310, 99);
  setModal(true);
  setObjectName(QStringLiteral("AlertFinFichier"));
  setWindowTitle(QStringLiteral("AlertFinFichier"));
  StaticText1 = new QLabel(QString::fromUtf8("Vous allez supprimer le reste de votre fichier.\n"
                                             "Etes-vous sûr ?"),
                           this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText1->setGeometry(14, 13, 283, 36);
  PushButton1 = new QPushButton(QStringLiteral("D'accord"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setGeometry(59, 65, 72, 20);
  PushButton1->setDefault(true);
  PushButton2 = new QPushButton(QStringLiteral("Annuler"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setGeometry(179, 65, 72, 20);
  // Otherwise Qt would make this button the default when it takes the focus, and Return would
  // cancel.
  PushButton2->setAutoDefault(false);
  connect(PushButton1, &QPushButton::clicked, this, [this] {
    Fini = true;
    accept();
  });
  connect(PushButton2, &QPushButton::clicked, this, [this] { reject(); });
  platform::beep();
  platform::beep();
}

// QDialog calls this virtual method for Escape too, so that key and the button share one path.
void AlertFinFichier::reject() {
  Fini = false;
  QDialog::reject();
}

}  // namespace ui
