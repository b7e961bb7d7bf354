// The staff table.
#include "school/model/people/TableSco_Personnel.h"

#include <algorithm>
#include <set>

#include "database/InfosChamps.h"
#include "database/XiVoviVev.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_AutorisationPersonnel.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypePersonnel, u"Nom", u"Prenom");

// --- TXiPersonnel_Base

TXiPersonnel_Base::TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants,
                                     TXiAutorisationPersonnel* AAutorisations,
                                     TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                                     TXiCopieUtilisateur* ACopiesUtilisateur,
                                     TXiFichierExterne* AFichiersExternes,
                                     TXiFonctionPersonnel* AFonctions, TXiVoviVev* AVoviVev)
    : FAuthentifiants(AAuthentifiants),
      FAutorisations(AAutorisations),
      FCivilites(ACivilites),
      FCoordonnees(ACoordonnees),
      FCopiesUtilisateur(ACopiesUtilisateur),
      FFichiersExternes(AFichiersExternes),
      FFonctions(AFonctions),
      FVoviVev(AVoviVev) {
  // The unique pair allows two people to share a surname as long as their first names differ.
  FIndexNomPrenom = CreerIndex(true, {u"Nom", u"Prenom"});
  FIndexFonctionNomPrenom = CreerIndex(false, {u"NumeroFonction", u"Nom", u"Prenom"});
  FIndexExtraitNomPrenom = CreerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  // Staff with AutoriseSanction set come first, then each group is ordered by function and name.
  FIndexSanctionFonctionNomPrenom =
      CreerIndex(false, {u"!AutoriseSanction", u"NumeroFonction", u"Nom", u"Prenom"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiPersonnel_Base::FiltreIndexOrigineCreation);
  DeclarerIndexOrigine(FIndexOrigineCreation);
  FIndexPhoto =
      CreerIndexDeclare({u"NumeroFichierExternePhoto"}, &TXiPersonnel_Base::FiltreIndexPhoto);
  // Each pair ties the member that fills a search key to the name that creates its index. Both
  // halves must mean the same field, or ListerAvec would search one field's index with a key set
  // on another.
  const std::pair<uint32_t TypePersonnel::*, const char16_t*> LChamps[] = {
      {&TypePersonnel::NumeroAuthentifiant, u"NumeroAuthentifiant"},
      {&TypePersonnel::NumeroAuthentifiantCAS, u"NumeroAuthentifiantCAS"},
      {&TypePersonnel::NumeroAuthentifiantENT, u"NumeroAuthentifiantENT"},
      {&TypePersonnel::NumeroAuthentifiantImportENT, u"NumeroAuthentifiantImportENT"},
      {&TypePersonnel::NumeroAutorisation, u"NumeroAutorisation"},
      {&TypePersonnel::NumeroCivilite, u"NumeroCivilite"},
      {&TypePersonnel::NumeroCoordonnees, u"NumeroCoordonnees"},
      {&TypePersonnel::NumeroCopieUtilisateur, u"NumeroCopieUtilisateur"},
      {&TypePersonnel::NumeroVoviVev, u"NumeroVoviVev"},
  };
  // These indexes are not unique because many rows may hold the same value, 0 above all.
  for (const auto& [c, n] : LChamps) FIndexReferences.emplace_back(c, CreerIndex(false, {n}));
}

void TXiPersonnel_Base::DeclarerReferencements() {
  TXiSco<TypePersonnel>::DeclarerReferencements();
  DeclarerReferencesAuthentifiants(*this, FAuthentifiants, true);
  const std::pair<const char16_t*, TXiClientServeur_*> LOptionnelles[] = {
      {u"NumeroAutorisation", FAutorisations},
      {u"NumeroCivilite", FCivilites},
      {u"NumeroCopieUtilisateur", FCopiesUtilisateur},
      {u"NumeroFichierExternePhoto", FFichiersExternes},
      {u"NumeroFonction", FFonctions},
      {u"NumeroVoviVev", FVoviVev},
  };
  // A table that was not supplied is null, and its reference is simply not declared.
  for (const auto& [c, t] : LOptionnelles)
    if (t) DeclarerReference({c}, t, true);
  DeclarerReferenceCoordonnees(*this, FCoordonnees);
}

// Compares member pointers one by one. A field outside the constructor's list gives nullptr, for
// example NumeroFichierExternePhoto, whose index is kept apart in FIndexPhoto.
TIndexComparaison_* TXiPersonnel_Base::IndexReference(uint32_t TypePersonnel::*AChamp) const {
  for (const auto& [c, i] : FIndexReferences)
    if (c == AChamp) return i;
  return nullptr;
}

// --- TXiPersonnel

void TXiPersonnel::ValeursParDefaut(TypePersonnel& AEnregistrement) {
  TXiPersonnel_Base::ValeursParDefaut(AEnregistrement);
  AEnregistrement.OrigineCreation = OCPe_Utilisateur;
  AEnregistrement.DestinataireInfosGenerales = true;
  AEnregistrement.EtatLienUtilisateur = ELU_NonDetermine;
  // The default profile is asked for at each call, so a later change of default reaches only
  // records prepared afterwards. Without an authorisations table the number is 0.
  AEnregistrement.NumeroAutorisation = FAutorisations ? FAutorisations->NumeroProfilParDefaut() : 0;
}

TypeModeIndexation TXiPersonnel::FiltreIndexOrigineCreation(
    const TypePersonnel& AEnregistrement) const {
  // Any number of users' rows can share OCPe_Utilisateur because they are not indexed, while each
  // predefined origin may occur once.
  return AEnregistrement.OrigineCreation == OCPe_Utilisateur ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiPersonnel::FiltreIndexPhoto(const TypePersonnel& AEnregistrement) const {
  // Leaving 0 out lets many people have no photo. With photo 12 on one person, a second person
  // cannot take 12.
  return AEnregistrement.NumeroFichierExternePhoto != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiPersonnel::TrouverParPhoto(uint32_t ANumeroFichierExterne) {
  TypePersonnel LCle;
  LCle.NumeroFichierExternePhoto = ANumeroFichierExterne;
  return ChercherSiUnique(FIndexPhoto, LCle);
}

std::vector<uint32_t> TXiPersonnel::ListerAvec(uint32_t TypePersonnel::*AChamp, uint32_t AValeur) {
  TIndexComparaison_* LIndex = IndexReference(AChamp);
  // A field without an index gives an empty list, not a scan of the table, so the caller cannot
  // tell it from a search with no match.
  if (!LIndex) return {};
  TypePersonnel LCle;
  LCle.*AChamp = AValeur;
  return LIndex->ChercherNumeros(&LCle, 1);
}

// This listing and the ones below only choose the field for ListerAvec. A value of 0 lists the
// staff who have no such number.
std::vector<uint32_t> TXiPersonnel::ListerParAuthentifiant(uint32_t AAuthentifiant) {
  return ListerAvec(&TypePersonnel::NumeroAuthentifiant, AAuthentifiant);
}
std::vector<uint32_t> TXiPersonnel::ListerParAuthentifiantCAS(uint32_t AAuthentifiant) {
  return ListerAvec(&TypePersonnel::NumeroAuthentifiantCAS, AAuthentifiant);
}
std::vector<uint32_t> TXiPersonnel::ListerParAuthentifiantENT(uint32_t AAuthentifiant) {
  return ListerAvec(&TypePersonnel::NumeroAuthentifiantENT, AAuthentifiant);
}
std::vector<uint32_t> TXiPersonnel::ListerParAutorisation(uint32_t AAutorisation) {
  return ListerAvec(&TypePersonnel::NumeroAutorisation, AAutorisation);
}
std::vector<uint32_t> TXiPersonnel::ListerParCivilite(uint32_t ACivilite) {
  return ListerAvec(&TypePersonnel::NumeroCivilite, ACivilite);
}
std::vector<uint32_t> TXiPersonnel::ListerParCoordonnees(uint32_t ACoordonnees) {
  return ListerAvec(&TypePersonnel::NumeroCoordonnees, ACoordonnees);
}

std::vector<uint32_t> TXiPersonnel::ListerParNomEtPrenom(UStringView ANom, UStringView APrenom) {
  TypePersonnel LCle;
  // Trimming both parts lets a name typed with spaces around it match the stored one.
  LCle.Nom = UString(Rogner(ANom));
  LCle.Prenom = UString(Rogner(APrenom));
  // Both fields are compared, and as the pair is unique the list holds one number at most.
  return FIndexNomPrenom->ChercherNumeros(&LCle, 2);
}

uint32_t TXiPersonnel::TrouverParLogin(UStringView ALogin) {
  if (!FAuthentifiants) return 0;
  // The logins' index compares without case nor accents.
  const uint32_t a =
      FAuthentifiants->TrouverParLoginEnClair(Rogner(ALogin), GAut_Nebrix, GConnex_PersonnelProfs);
  // Needed before the next search: login 0 would match the staff without a login, and one of them
  // would be returned.
  if (a == 0) return 0;
  const std::vector<uint32_t> p = ListerParAuthentifiant(a);
  // Several people may share a login. Taking the smallest number keeps the answer independent of
  // the index's order: rows 9 and 4 give 4.
  return p.empty() ? 0 : *std::min_element(p.begin(), p.end());
}

TypeCoordonnees TXiPersonnel::GetCoordonnees(uint32_t ANumero) const {
  TypePersonnel p;
  LireExistant(ANumero, p);
  TypeCoordonnees c;
  // When the coordinates row is missing, the table's defaults are used, with paper mail allowed.
  // When there is no table at all, c keeps the initial values of the struct, where paper mail is
  // not allowed.
  if (FCoordonnees && !FCoordonnees->Lire(p.NumeroCoordonnees, c))
    FCoordonnees->ValeursParDefaut(c);
  return c;
}

uint32_t TXiPersonnel::GetNumeroVille(uint32_t ANumero) const {
  return GetCoordonnees(ANumero).NumeroVille;
}

// The town belongs to the coordinates record, beyond the reach of this table's indexes, so every
// person is read along with their coordinates. A town of 0 lists the people with no town set.
std::vector<uint32_t> TXiPersonnel::ListerParVille(uint32_t ANumeroVille) const {
  std::vector<uint32_t> r;
  for (uint32_t n : GetNumerosArticles())
    if (GetNumeroVille(n) == ANumeroVille) r.push_back(n);
  return r;
}

int32_t TXiPersonnel::NombreParVille(uint32_t ANumeroVille) const {
  const std::vector<uint32_t> l = ListerParVille(ANumeroVille);
  // The set counts distinct numbers, so a repeated one would count once: 4, 7, 4 gives 2.
  return static_cast<int32_t>(std::set<uint32_t>(l.begin(), l.end()).size());
}

uint32_t TXiPersonnel::GetNumeroFichierExternePhoto(uint32_t ANumero) const {
  const TypePersonnel* r = TrouverArticle(ANumero);
  // An absent person gives 0, the same answer as a person without a photo.
  return r ? r->NumeroFichierExternePhoto : 0;
}

bool TXiPersonnel::ExistePersonnelUtilisateur() const {
  // The numbers come from the table itself, which is why the row is used without a null test. The
  // scan stops at the first user's row; an empty table or one with only predefined staff answers
  // false.
  for (uint32_t n : GetNumerosArticles())
    if (TrouverArticle(n)->OrigineCreation == OCPe_Utilisateur) return true;
  return false;
}

}  // namespace tessaron
