// The console's graphical start-up: its services registered in order, the
// cursors loaded, its application information; all removed in reverse.
#include "console/shell/ApplicationCommuneGraphique.h"

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/CvCacheImages.h"
#include "console/controls/dessin/CvCurseurs.h"
#include "console/controls/formes/I_Zorbelin.h"
#include "console/controls/messages/CvGestionMessageSimpleSkin.h"
#include "console/controls/messages/ImplZorbelin.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/shell/GestionSkinAdminServeur.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/administration/ConsoleAdministration.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

constexpr UStringView KFichierParametresConsole = u"TessaronAdmin.xcfg";
constexpr UStringView KElementAffichage = u"PARAMETRESAFFICHAGE";
constexpr UStringView KJeuCouleursAffichage = u"JEUCOULEURS";

// The skin manager with skin 1 "Souris" and skin 0 the display setting's
// set ("Souris" when it names none).
IPtr<TGestionSkinAdminServeur> CreerGestionSkinConsole() {
  IPtr<TGestionSkinAdminServeur> LGestion = Nouveau<TGestionSkinAdminServeur>();
  const TJeuxCouleurs LSouris = JeuCouleursSouris();
  LGestion->SetJeuCouleursSkin(1, LSouris);
  TJeuxCouleurs LJeu;
  const UString LNom = JeuCouleursAffichageConsole();
  if (LNom.empty() || !LGestion->ChercherJeuCouleurs(LNom, LJeu)) LJeu = LSouris;
  LGestion->SetJeuCouleursSkin(0, LJeu);
  return LGestion;
}

}  // namespace

UString FichierParametresConsole() {
  return RepertoireComposant(UString(KIdComposantConsole)) + UString(KFichierParametresConsole);
}

UString JeuCouleursAffichageConsole() {
  const UString LFichier = FichierParametresConsole();
  if (!TFile::Exists(LFichier)) return {};
  IPtr<TPersistanceParametresApplicatif> LParametres =
      Nouveau<TPersistanceParametresApplicatif>(LFichier);
  TNoeudXML LElement;
  int32_t LVersion = 0;
  bool LConfiguration = false;
  if (!LParametres->ChercherElement(KElementAffichage, LElement, LVersion, LConfiguration))
    return {};
  const TNoeudXML LJeu = ChercherElementParTag(LElement, KJeuCouleursAffichage);
  return LJeu ? LireTexteNoeud(LJeu) : UString();
}

void TApplicationCommuneGraphique::Initialiser() {
  TApplicationCommuneCorva::Initialiser();
  FInscriptions.Ajouter(
      IPileGestionMessageSimple::IID,
      Nouveau<TPileGestionMessageSimple>(Nouveau<TGestionMessageSimpleSkin>(true)));
  FInscriptions.Ajouter(IGestionSkin::IID, CreerGestionSkinConsole());
  FInscriptions.Ajouter(IGestionCacheImages::IID, Nouveau<TGestionCacheImages>());
  FInscriptions.Ajouter(IZorbelin::IID, Nouveau<TZorbelin>());
  ChargerCurseursNommes();
  FInscriptions.Ajouter(IInformationApplication::IID,
                        Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron()));
}

void TApplicationCommuneGraphique::Finaliser() {
  FInscriptions.Retirer();
  TApplicationCommuneCorva::Finaliser();
}

void TApplicationCommuneGraphique::ExecuterTours() {
  ExecuterBoucleQt(Boucle());
}

}  // namespace tessaron
