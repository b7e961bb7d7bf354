/*
 * Keeps a table of the console's numbered cursors, filled from PNG pictures found by name. Loading
 * happens when the application object is made, or on the first query if it has not happened yet,
 * and decodes only images and hot spots. CurseurEcran builds the QCursor on the first request for
 * a number and keeps it for the next ones. Loading again, from the resources or another source,
 * replaces the whole table.
 */
#include "console/controls/dessin/CvCurseurs.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <map>
#include <optional>

#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {

namespace {

// The number is the key callers pass to CurseurEcran and the name is what the source is asked for,
// so the two must stay paired.
constexpr std::array<TCurseurNomme, KNombreCurseursNommes> KCurseurs{{
    {1, "CurseurDoubleClic"},
    {2, "CurseurClicDroit"},
    {3, "CurseurFlecheAvecPoigneeVersLeBas"},
    {4, "CurseurFlecheAvecPoigneeVersLeHaut"},
    {5, "CurseurFlecheAvecPoigneeDoubleVerticale"},
    {6, "CurseurFlecheAvecPoigneeVersLaDroite"},
    {7, "CurseurFlecheAvecPoigneeVersLaGauche"},
    {8, "CurseurFlecheAvecPoigneeDoubleHorizontale"},
    {9, "CurDeplacerFichier"},
    {10, "CurRangerFichier"},
    {11, "CurDetruireFichier"},
    {12, "CurseurAbsence"},
    {13, "CurseurRetard"},
    {14, "CurseurEclusion"},
    {15, "CurseurSensInterdit"},
    {16, "CurseurPinceau"},
    {17, "CurseurPinceauBleu"},
    {18, "CurseurPinceauMagenta"},
    {19, "CurseurPinceauViolet"},
    {20, "CurseurPinceauBleuClair"},
    {21, "CurseurPinceauOrange"},
    {22, "CurseurPinceauRouge"},
    {23, "CurseurPinceauVert"},
    {24, "CurseurCliclong"},
    {25, "CurseurMainOuverte"},
    {26, "CurseurCreationCours"},
    {27, "CurseurInfirmerie"},
    {28, "CurseurClic"},
    {29, "CurseurPinceauGris"},
    {30, "CurseurAssistantActive"},
    {31, "CurseurPeriodeCloturee"},
    {32, "CurseurPinceauBlanc"},
    {33, "CurseurCtrl+Clic"},
    {34, "CurseurInclureDans"},
    {35, "CurseurDeplacerIci"},
    {36, "CurseurCalcul2"},
    {37, "CurseurDevoirCloture"},
}};

// A loaded picture; the cursor itself is made on first use, when the
// toolkit can make pixmaps.
struct TCurseurCharge {
  QImage Image;
  QPoint Tache;
  std::optional<QCursor> Curseur;
};

struct TTableCurseurs {
  // Tells a table not yet loaded from one where no picture was found; the latter is not loaded
  // again at each query.
  bool Chargee = false;
  std::map<int32_t, TCurseurCharge> Curseurs;
};

TTableCurseurs& Table() {
  static TTableCurseurs LTable;
  return LTable;
}

// "x,y" of the PNG's text, (0, 0) when absent or malformed.
QPoint LireTache(const QImage& AImage) {
  const QStringList LParties = AImage.text(QStringLiteral("HotSpot")).split(u',');
  if (LParties.size() != 2) return {};
  bool LOkX = false, LOkY = false;
  const QPoint LTache(LParties[0].trimmed().toInt(&LOkX), LParties[1].trimmed().toInt(&LOkY));
  // The point must lie inside the picture: for one 32 by 32, "31, 4" gives (31, 4) but "32,4"
  // gives (0, 0), as do "31" and "a,4".
  if (!LOkX || !LOkY || !AImage.rect().contains(LTache)) return {};
  return LTache;
}

std::string_view SourceRessources(std::string_view ANom) {
  const TRessourceNommee* LRessource = TRessourcesNommees::Trouver(ANom);
  return LRessource ? LRessource->Contenu() : std::string_view{};
}

void ChargerAuDemarrage() {
  ChargerCurseursNommes();
}

}  // namespace

// When the application object is made, as the platform's start-up hook.
Q_COREAPP_STARTUP_FUNCTION(ChargerAuDemarrage)

const std::array<TCurseurNomme, KNombreCurseursNommes>& CurseursNommes() {
  return KCurseurs;
}

void ChargerCurseursNommes() {
  ChargerCurseursNommes(SourceRessources);
}

void ChargerCurseursNommes(const TSourceCurseurs& ASource) {
  TTableCurseurs& LTable = Table();
  // Cursors already built go too, so the next request builds them from the new pictures.
  LTable.Curseurs.clear();
  LTable.Chargee = true;
  for (const TCurseurNomme& LCurseur : KCurseurs) {
    const std::string_view LOctets = ASource(LCurseur.Nom);
    // A missing or undecodable picture leaves its number out of the table, and CurseurEcran then
    // answers the arrow.
    if (LOctets.empty()) continue;
    QImage LImage;
    if (!LImage.loadFromData(reinterpret_cast<const uchar*>(LOctets.data()),
                             static_cast<int>(LOctets.size()), "PNG"))
      continue;
    const QPoint LTache = LireTache(LImage);
    LTable.Curseurs[LCurseur.Numero] = {std::move(LImage), LTache, std::nullopt};
  }
}

bool CurseurEcranDefini(int32_t ANumero) {
  if (!Table().Chargee) ChargerCurseursNommes();
  return Table().Curseurs.count(ANumero) > 0;
}

QCursor CurseurEcran(int32_t ANumero) {
  if (!CurseurEcranDefini(ANumero)) return QCursor(Qt::ArrowCursor);
  // The test above must come first: operator[] would add an empty entry for an unknown number,
  // which would then count as defined.
  TCurseurCharge& LCurseur = Table().Curseurs[ANumero];
  // QPixmap needs the GUI application, which is still being constructed when the start-up hook
  // loads the images.
  if (!LCurseur.Curseur)
    LCurseur.Curseur.emplace(QPixmap::fromImage(LCurseur.Image), LCurseur.Tache.x(),
                             LCurseur.Tache.y());
  return *LCurseur.Curseur;
}

}  // namespace tessaron
