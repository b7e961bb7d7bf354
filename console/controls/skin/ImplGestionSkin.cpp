/*
 * Builds numbered skins, recolours them and dresses forms, menus and bitmaps from them. The index
 * in FSkins is the skin number; callers' lookups go through GetSkinData, which hands back an empty
 * slot as null, or SkinExistant, which refuses it. A colour set reaches a skin through
 * SetJeuCouleursSkin, which also records it as the requested set, or through a hub event, which
 * does not record it. A skin has to be installed with SetSkin before it can be given colours by
 * number.
 */
#include "console/controls/skin/ImplGestionSkin.h"

#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/MoteurSkin.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_NumeroSkinHorsLimites, u"Argument hors limites");
TS_RESOURCESTRING(RS_JeuDemandeIntrouvable, u"Elément introuvable");
TS_RESOURCESTRING(RS_SkinDataAbsent, u"Aucun skin à installer");

// The QPointer clears itself when the form is destroyed, so FichePrincipale never returns a
// dangling pointer and the next form made by CreerFicheApplication can take the place.
QPointer<QWidget>& FichePrincipaleApplication() {
  static QPointer<QWidget> LFiche;
  return LFiche;
}

IPtr<IInvocateurMultiple<TJeuCouleursFenetreChangeEvent>> InvocateurJeuCouleurs(
    TGestionnaireInvocateursMultiples& AHub) {
  return AHub.GetInvocateurMultipleType<TJeuCouleursFenetreChangeEvent>();
}

}  // namespace

QWidget* FichePrincipale() {
  return FichePrincipaleApplication().data();
}

IPtr<IGestionSkin> GestionSkin() {
  return GetExtensionTypee<IGestionSkin>();
}

const std::vector<UString>& TGestionSkin::NomsImagesBandeauTitre() {
  static const std::vector<UString> LNoms{u"CroixPourFermetureFenetre",
                                          u"CroixPourFicheCours",
                                          u"Zorbelin",
                                          u"OutilsPourBandeauTitre",
                                          u"PhotoPourBandeauTitre",
                                          u"ContactPourBandeauTitre",
                                          u"PunaisePourBandeauTitre",
                                          u"AssistantSaisieAppreciation",
                                          u"PleinEcranPourBandeauTitre",
                                          u"OrdreChronologiquePourBandeauTitre"};
  return LNoms;
}

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AHub)
    : TObjetInterfacable(true), FHub(AHub) {
  for (int32_t LNumero : KOrdreAjoutJeuxCouleurs)
    FJeuxCouleurs.push_back(JeuCouleursDeclare(LNumero));
  // GetNomJeuCouleurs and GetJeuCouleurs take positions in this sorted order, not in that of
  // KOrdreAjoutJeuxCouleurs.
  std::sort(FJeuxCouleurs.begin(), FJeuxCouleurs.end(), TComparerJeuxCouleurs());
}

void TGestionSkin::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // Called here because a virtual call from the constructor would stop at TGestionSkin's empty
  // version. It comes before the subscription, so the first event finds the subclass's skins in
  // place.
  InitialiserSkins();
  if (FHub)
    InvocateurJeuCouleurs(*FHub)->Abonner(
        PtrMethode<&TGestionSkin::SurJeuCouleursFenetreChange>(this));
}

// Gives back the same object and method pair that AfterConstruction subscribed; otherwise the hub,
// which lives longer, would keep a pointer to a freed manager.
TGestionSkin::~TGestionSkin() {
  if (FHub)
    InvocateurJeuCouleurs(*FHub)->Desabonner(
        PtrMethode<&TGestionSkin::SurJeuCouleursFenetreChange>(this));
}

// The event is ignored while slot 1 is missing or empty. It goes straight to the skin, so
// GetJeuCouleursDemande(1) still answers the set last passed to SetJeuCouleursSkin.
void TGestionSkin::SurJeuCouleursFenetreChange(TJeuxCouleurs AJeu) {
  if (FSkins.size() > 1 && FSkins[1]) FSkins[1]->SetSkinJeuxCouleurs(AJeu);
}

// The result belongs to the caller and has no number yet: SetSkin adds the title-bar images and
// the first colours. Each call decompresses the resource again, so two skins never share data and
// can be coloured separately.
std::unique_ptr<TCvbsSkinData> TGestionSkin::CreerSkinData() {
  const TRessourceNommee& LRessource = TRessourcesNommees::Obtenir(KNomRessourceSkinCommun);
  auto LSkinData = std::make_unique<TCvbsSkinData>();
  LSkinData->LireSkinCompresse(LRessource.Octets, LRessource.Taille);
  LSkinData->SetEnableSkinEffects(false);
  return LSkinData;
}

void TGestionSkin::RechargerImages() {
  for (auto& LSkin : FSkins)
    if (LSkin) LSkin->RechargerImages();
}

// A null result means an empty slot inside the list, while a number outside it throws. With two
// slots, 0 and 1 are accepted, -1 and 2 throw.
TCvbsSkinData* TGestionSkin::GetSkinData(int32_t ANumero) {
  if (ANumero < 0 || ANumero >= NombreSkins())
    throw EArgumentOutOfRangeException(Charger(RS_NumeroSkinHorsLimites));
  return FSkins[static_cast<size_t>(ANumero)].get();
}

// For methods that need a real skin: an empty slot throws the same exception as a number out of
// range.
TCvbsSkinData& TGestionSkin::SkinExistant(int32_t ANumero) {
  TCvbsSkinData* LSkin = GetSkinData(ANumero);
  if (LSkin == nullptr) throw EArgumentOutOfRangeException(Charger(RS_NumeroSkinHorsLimites));
  return *LSkin;
}

QWidget* TGestionSkin::CreerFicheSkinnee(const TClasseComposant& AClasse, QWidget* AProprietaire,
                                         int32_t ANumeroSkin) {
  QWidget* LFiche = AClasse(AProprietaire);
  try {
    AppliquerSkin(LFiche, ANumeroSkin);
  } catch (...) {
    // Without an owner nobody else holds the form, so it is freed here; with one, it is left to
    // that owner.
    if (AProprietaire == nullptr) delete LFiche;
    throw;
  }
  return LFiche;
}

void TGestionSkin::CreerFicheApplication(const TClasseComposant& AClasse, QWidget*& AFiche) {
  AFiche = AClasse(nullptr);
  // Registered before the skin is applied, so FichePrincipale already answers while the form is
  // being dressed. A form made while another main form is alive does not replace it.
  if (FichePrincipaleApplication().isNull()) FichePrincipaleApplication() = AFiche;
  try {
    AppliquerSkin(AFiche, 1);
  } catch (...) {
    // AFiche is set to null before the delete, so the caller is not left with a pointer to the
    // freed form. If it was the main form, the QPointer empties too.
    delete std::exchange(AFiche, nullptr);
    throw;
  }
}

void TGestionSkin::AppliquerSkin(QObject* AObjet, int32_t ANumeroSkin) {
  IPtr<ISkinnable> LSkinnable = SkinnableDe(AObjet);
  if (!LSkinnable) ErreurInterfaceNonSupportee(ISkinnable::NomInterface);
  // An empty slot passes null on to the control; only a number out of range throws.
  LSkinnable->SetCvSkinData(GetSkinData(ANumeroSkin));
}

void TGestionSkin::AppliquerCouleursMenu(TCouleursMenuSkin& AMenu, int32_t ANumeroSkin) {
  TCvbsSkinData* LSkin = GetSkinData(ANumeroSkin);
  // With an empty slot the menu keeps the colours it had.
  if (LSkin == nullptr) return;
  const TJeuxCouleurs& LJeu = LSkin->SkinJeuxCouleurs();
  AMenu.Degrade = false;
  AMenu.Color = LJeu.CouleurClaire;
  AMenu.BarColor = LJeu.CouleurClaire;
  AMenu.SelectedColor = LJeu.CouleurFoncee;
  AMenu.SeparatorColor = LJeu.CouleurFoncee;
  AMenu.SelectedBorderColor = LJeu.CouleurMoyen1;
}

void TGestionSkin::AppliquerCouleursMenuVariante(TCouleursMenuSkin& AMenu, int32_t ANumeroSkin) {
  AppliquerCouleursMenu(AMenu, ANumeroSkin);
}

TBitmap* TGestionSkin::GetImage(UStringView ANom, int32_t ANumeroSkin) {
  TCvbsSkinData* LSkin = GetSkinData(ANumeroSkin);
  return LSkin ? LSkin->GetImage(ANom) : nullptr;
}

void TGestionSkin::GetJeuCouleursSkin(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) {
  AJeu = SkinExistant(ANumeroSkin).SkinJeuxCouleurs();
}

TCvbsSkinData* TGestionSkin::GetSkinDataDefaut() {
  return GetSkinData(1);
}

// Answers what was last asked for through SetJeuCouleursSkin, which can differ from the skin's
// present set given by GetJeuCouleursSkin. The Olive set given by SetSkin is not recorded either,
// so a skin that was only installed throws here.
void TGestionSkin::GetJeuCouleursDemande(int32_t ANumeroSkin, TJeuxCouleurs& AJeu) {
  auto it = FJeuxDemandes.find(ANumeroSkin);
  if (it == FJeuxDemandes.end()) throw EListError(Charger(RS_JeuDemandeIntrouvable));
  AJeu = it->second;
}

void TGestionSkin::SetJeuCouleursSkin(int32_t ANumeroSkin, const TJeuxCouleurs& AJeu) {
  // Looked up before anything is written, so a bad number throws without leaving an entry in
  // FJeuxDemandes.
  TCvbsSkinData& LSkin = SkinExistant(ANumeroSkin);
  FJeuxDemandes[ANumeroSkin] = AJeu;
  LSkin.SetSkinJeuxCouleurs(AJeu);
}

std::unique_ptr<TBitmap> TGestionSkin::CreerBitmapRecolore(UStringView ANom, int32_t ANumeroSkin,
                                                           bool AChangeSeulementCouleursDuJeu) {
  TCvbsSkinData& LSkin = SkinExistant(ANumeroSkin);
  std::unique_ptr<TBitmap> LBitmap = ChargerGraphique<TBitmap>(ANom);
  // The bitmap is freshly loaded and still in its drawn colours, hence Olive as the starting set;
  // the caller owns the recoloured copy and the skin's own images are not involved.
  LSkin.ChangerCouleursImages(*LBitmap, JeuCouleursOlive(), AChangeSeulementCouleursDuJeu);
  return LBitmap;
}

// Each name serves twice, as the resource to load and as the name the image is registered under in
// the skin.
void TGestionSkin::AjouterImagesBandeauTitre(TCvbsSkinData& ASkinData) {
  for (const UString& LNom : NomsImagesBandeauTitre())
    ASkinData.AjouterImage(ChargerGraphique<TBitmap>(LNom), LNom, nullptr, false);
}

int32_t TGestionSkin::GetNombreJeuxCouleurs() {
  return static_cast<int32_t>(FJeuxCouleurs.size());
}

// A position past the end gives an empty name, whereas a negative one throws.
void TGestionSkin::GetNomJeuCouleurs(int32_t APosition, UString& ANom) {
  if (APosition < 0) throw EArgumentOutOfRangeException(Charger(RS_NumeroSkinHorsLimites));
  ANom = APosition < GetNombreJeuxCouleurs() ? FJeuxCouleurs[static_cast<size_t>(APosition)].Nom
                                             : UString();
}

// Case is ignored under the locale's rules. On failure AJeu is overwritten with a default set, so
// a caller cannot keep its earlier value by ignoring the result.
bool TGestionSkin::ChercherJeuCouleurs(UStringView ANom, TJeuxCouleurs& AJeu) {
  for (const TJeuxCouleurs& LJeu : FJeuxCouleurs)
    if (ComparerSelonLocale(LJeu.Nom, ANom, NORM_IGNORECASE) == 0) {
      AJeu = LJeu;
      return true;
    }
  AJeu = TJeuxCouleurs();
  return false;
}

// A position past the end falls back to Souris, so the caller still gets a usable set; a negative
// one throws.
void TGestionSkin::GetJeuCouleurs(int32_t APosition, TJeuxCouleurs& AJeu) {
  if (APosition < 0) throw EArgumentOutOfRangeException(Charger(RS_NumeroSkinHorsLimites));
  AJeu = APosition < GetNombreJeuxCouleurs() ? FJeuxCouleurs[static_cast<size_t>(APosition)]
                                             : JeuCouleursSouris();
}

void TGestionSkin::SetSkin(int32_t ANumero, std::unique_ptr<TCvbsSkinData> ASkinData) {
  if (ANumero < 0) throw EArgumentOutOfRangeException(Charger(RS_NumeroSkinHorsLimites));
  if (!ASkinData) throw EArgumentException(Charger(RS_SkinDataAbsent));
  // The new skin is fully prepared before FSkins is touched: if loading an image throws, the list
  // and the skin that held the number are unchanged.
  AjouterImagesBandeauTitre(*ASkinData);
  ASkinData->SetSkinJeuxCouleurs(JeuCouleursOlive());
  // Installing number 3 in an empty list makes four slots, with 0 to 2 null. The list never
  // shrinks here.
  if (ANumero >= NombreSkins()) FSkins.resize(static_cast<size_t>(ANumero) + 1);
  FSkins[static_cast<size_t>(ANumero)] = std::move(ASkinData);
}

// The order matters: SetJeuCouleursSkin throws for a slot not yet filled, and SetSkin would put
// Olive back over a set given earlier.
void TGestionSkinOutils::InitialiserSkins() {
  SetSkin(0, CreerSkinData());
  SetSkin(1, CreerSkinData());
  SetJeuCouleursSkin(0, JeuCouleursCaramel());
  SetJeuCouleursSkin(1, JeuCouleursSouris());
}

}  // namespace tessaron
