// The list of the last opened bases and its settings section.
#include "school/files/DernieresBasesOuvertes.h"

#include <algorithm>

#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

// The section and its element names are shared by loading and saving. If the section or the count
// were renamed, a list already saved would load as empty; if the visible count were renamed, its
// default would come back.
constexpr UStringView KSectionDernieresBases = u"DernieresBasesLues";
constexpr UStringView KNbMaxBasesVisibles = u"NbMaxBasesVisibles";
constexpr UStringView KNbBasesMemorisees = u"NbBasesMemorisees";
constexpr int32_t KMaxBasesMemorisees = 99;

// Index 0 gives "BasesMemorisees0", the most recent path. Loading and saving both take their names
// from here, so the order of the list is carried by the number alone.
UString NomBaseMemorisee(size_t AIndice) {
  return Format(u"BasesMemorisees%d", {static_cast<int32_t>(AIndice)});
}

}  // namespace

TGestionDernieresBasesOuvertes::TGestionDernieresBasesOuvertes(
    IPtr<IPersistanceParametresApplicatif> AParametres, int32_t ANbMaxBasesMemorisees)
    : TObjetInterfacable(true),
      FParametres(std::move(AParametres)),
      FEvenements(Nouveau<TObjInvocateurMultiplePtrMethode<TypeEvenementBasesOuvertes>>()),
      // At least one: adding to a list that may not grow overwrites its last path.
      FNbMaxBasesMemorisees(std::clamp(ANbMaxBasesMemorisees, 1, KMaxBasesMemorisees)) {
  // Comes after the members are set, because it fills FBases and may replace the default of 10
  // visible paths.
  ChargerDernieresBases();
}

void TGestionDernieresBasesOuvertes::SetNbMaxBasesVisibles(int32_t ANombre) {
  // With 20 paths kept, a request for 50 becomes 20 and a request for 5 stays 5.
  FNbMaxBasesVisibles = std::min(ANombre, FNbMaxBasesMemorisees);
  EnregistrerDernieresBases();
  Notifier(evt_ChangementNbBases);
}

void TGestionDernieresBasesOuvertes::GetBase(int32_t AIndice, UString& AChemin) {
  // Cleared first, so an index outside the list does not leave the caller's old text in place.
  AChemin.clear();
  if (AIndice >= 0 && AIndice < GetNbBases()) AChemin = FBases[static_cast<size_t>(AIndice)];
}

void TGestionDernieresBasesOuvertes::AjouterOuSupprimerBase(const UString& AChemin, bool AAjouter) {
  const auto LTrouve = std::find(FBases.begin(), FBases.end(), AChemin);
  if (AAjouter) {
    if (LTrouve != FBases.end()) {
      // Moves the known path to the front and shifts those before it down by one, without a
      // duplicate: adding c to a, b, c gives c, a, b.
      std::rotate(FBases.begin(), LTrouve, LTrouve + 1);
    } else {
      // Below the limit a blank slot is appended, then rotated to the front and filled. At the
      // limit the oldest path takes the place of that slot: with 3 kept, adding d to a, b, c gives
      // d, a, b.
      if (GetNbBases() < FNbMaxBasesMemorisees) FBases.emplace_back();
      // The last path drops out when the list may not grow.
      std::rotate(FBases.begin(), FBases.end() - 1, FBases.end());
      FBases.front() = AChemin;
    }
  } else if (LTrouve != FBases.end()) {
    FBases.erase(LTrouve);
  }
  EnregistrerDernieresBases();
  Notifier(evt_ChangementOrdre);
}

void TGestionDernieresBasesOuvertes::ChargerDernieresBases() {
  if (!FParametres) return;
  TNoeudXML LSection;
  int32_t LVersion = 0;
  bool LDefauts = false;
  if (!FParametres->ChercherElement(KSectionDernieresBases, LSection, LVersion, LDefauts) ||
      LDefauts)
    return;
  FNbMaxBasesVisibles = LireEntierXml(LSection, KNbMaxBasesVisibles, FNbMaxBasesVisibles);
  // The stored count is bounded by the elements present before the list is sized.
  const int32_t LStocke = LireEntierXml(LSection, KNbBasesMemorisees, 0);
  // A stored count of 500 over 12 child elements gives 12, and a negative one gives 0.
  const int32_t LNombre =
      std::clamp(std::min(LStocke, LSection.NombreFils()), 0, KMaxBasesMemorisees);
  FBases.assign(static_cast<size_t>(LNombre), UString());
  for (size_t i = 0; i < FBases.size(); ++i)
    FBases[i] = CheminDepuisRacineDonnees(LireChaineXml(LSection, NomBaseMemorisee(i), {}));
}

void TGestionDernieresBasesOuvertes::EnregistrerDernieresBases() {
  // Without settings the list lives in memory only; the callers still notify their subscribers.
  if (!FParametres) return;
  TNoeudXML LSection;
  FParametres->GetElement(KSectionDernieresBases, 1, LSection, true);
  AjouterElementXmlEntier(LSection, KNbMaxBasesVisibles, FNbMaxBasesVisibles);
  AjouterElementXmlEntier(LSection, KNbBasesMemorisees, GetNbBases());
  for (size_t i = 0; i < FBases.size(); ++i)
    AjouterElementXml(LSection, NomBaseMemorisee(i), CheminRelatifRacineDonnees(FBases[i]));
  FParametres->Enregistrer();
}

void TGestionDernieresBasesOuvertes::Notifier(TypeEvenementBasesOuvertes AEvenement) {
  FEvenements->GetInvocateur()(AEvenement);
}

IPtr<IGestionDernieresBasesOuvertes> ExtensionGestionDernieresBasesOuvertes() {
  return GetExtensionTypee<IGestionDernieresBasesOuvertes>();
}

}  // namespace tessaron
