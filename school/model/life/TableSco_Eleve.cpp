// The pupils table.
#include "school/model/life/TableSco_Eleve.h"

#include <algorithm>
#include <utility>

#include "database/InfosChamps.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Personal data: never printed in clear by the dumps of the rows.
TS_CHAMPS_MASQUES(TypeEleve, u"Nom", u"Prenom", u"Prenom2", u"Prenom3", u"NumeroNational",
                  u"InfoNaissance", u"NumeroSecuriteSociale", u"PoliceAssurance", u"NumeroChambre",
                  u"Dortoir", u"IdentifiantSelf");
TS_CHAMP_MASQUE(TypeNumeroSecuriteSociale);

namespace {

// The indexes on one field, from RIE_AuthentifiantIManuel on, in their order.
const char16_t* const KChampsIndexSimples[] = {
    u"NumeroAuthentifiantIManuel",
    u"NumeroAuthentifiantImportENT",
    u"NumeroCivilite",
    u"NumeroCompagnieAssurance",
    u"NumeroCoordonnees",
    u"NomDivisionGEP",
    u"NumeroDossierMedical",
    u"NumeroDernierEtablissement",
    u"ScolaritePrecedente.NumeroEtablissement",
    u"NumeroDefautEtablissementBase",
    u"NumeroExamenScolaire",
    u"NumeroFiliere",
    u"NumeroVoviVev",
    u"ScolariteActive.NumeroMEF",
    u"ScolaritePrecedente.NumeroMEF",
    u"NumeroMotifDeSortie",
    u"NumeroMutuelle",
    u"InfoNaissance.NumeroPaysNaissance",
    u"InfoNaissance.NumeroPaysNat",
    u"NumeroProvenance",
    u"NumeroRaisonNonCotisationMutuelle",
    u"ScolariteActive.NumeroRegimeEleve",
    u"ScolariteActive.NumeroRegimeSortie",
    u"ScolariteActive.NumeroStatutEleve",
    u"ScolaritePrecedente.NumeroStatutEleve",
    u"InfoNaissance.NumeroVilleNaissance",
};
// The assertion compares counts only, ranks 14 to 39 giving 26 entries. Two names swapped would
// still compile and each rank would search the other's field, so keep the enum and this table in
// step.
static_assert(std::size(KChampsIndexSimples) == RIE_Dernier - RIE_AuthentifiantIManuel + 1);

// The index's filter reads its key field only: a change that keeps the
// field is not asked the mode.
TIndexComparaison_* FiltreSurLaCle(TIndexComparaison_* AIndex) {
  // Only an index whose filter reads nothing but its key may pass through here. With any other, a
  // row could change mode while its key stays the same, and the index would keep it under the old
  // mode.
  TFiltreIndex f = AIndex->Filtre();
  f.SurLesCles = true;
  AIndex->SetFiltre(std::move(f));
  return AIndex;
}

}  // namespace

// --- TXiEleve_Base

TXiEleve_Base::TXiEleve_Base(TCiblesEleve ACibles) : FCibles(std::move(ACibles)) {
  // The position in FIndexes is the rank, so these calls have to follow the order of
  // TypeRangIndexEleve. Slot 0 stays null, hence 40 slots for 39 indexes.
  FIndexes.reserve(RIE_Dernier + 1);
  FIndexes.push_back(nullptr);
  FIndexes.push_back(CreerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"}));
  FIndexes.push_back(CreerIndex(false, {u"IdentSconet", u"NumeroDefautEtablissementBase"}));
  FIndexes.push_back(CreerIndex(false, {u"!EstExportePostBac", u"Nom", u"Prenom"}));
  FIndexes.push_back(CreerIndex(false, {u"NumeroEleveGEP"}));
  FIndexes.push_back(CreerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"}));
  // The filter leaves out pupils without a national number, so any number of them may lack one
  // while two equal numbers still collide. The CAS login and the photo work alike, with 0 as the
  // missing value.
  FIndexes.push_back(FiltreSurLaCle(
      CreerIndexDeclare({u"NumeroNational"}, &TXiEleve_Base::FiltreIndexNumeroNational)));
  FIndexes.push_back(CreerIndex(false, {u"NumeroDansEtablissement"}));
  FIndexes.push_back(CreerIndex(false, {u"IdPrv"}));
  FIndexes.push_back(CreerIndex(false, {u"NumeroAuthentifiantENT"}));
  FIndexes.push_back(CreerIndex(false, {u"NumeroAuthentifiant"}));
  FIndexes.push_back(FiltreSurLaCle(
      CreerIndexDeclare({u"NumeroAuthentifiantCAS"}, &TXiEleve_Base::FiltreIndexAuthentifiantCAS)));
  FIndexes.push_back(FiltreSurLaCle(
      CreerIndexDeclare({u"NumeroFichierExternePhoto"}, &TXiEleve_Base::FiltreIndexPhoto)));
  FIndexes.push_back(CreerIndex(false, {u"Dortoir", u"NumeroChambre"}));
  // Slots 0 to 13 are filled by now, so the first name lands at 14, RIE_AuthentifiantIManuel, and
  // NumeroCoordonnees, fifth in the table, at 18, RIE_Coordonnees.
  for (const char16_t* c : KChampsIndexSimples) FIndexes.push_back(CreerIndex(false, {c}));
}

// Decides row by row: modeNonIndexe keeps the pupil out of the index, modeUnique enters it under a
// number no other pupil may hold.
TypeModeIndexation TXiEleve_Base::FiltreIndexNumeroNational(
    const TypeEleve& AEnregistrement) const {
  return AEnregistrement.NumeroNational.empty() ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiEleve_Base::FiltreIndexAuthentifiantCAS(
    const TypeEleve& AEnregistrement) const {
  return AEnregistrement.NumeroAuthentifiantCAS == 0 ? modeNonIndexe : modeUnique;
}

TypeModeIndexation TXiEleve_Base::FiltreIndexPhoto(const TypeEleve& AEnregistrement) const {
  return AEnregistrement.NumeroFichierExternePhoto == 0 ? modeNonIndexe : modeUnique;
}

// Rank 0 and ranks past the end give null. The lookups below use the result without a test, so
// they must pass a constant of the enum.
TIndexComparaison_* TXiEleve_Base::Index(TypeRangIndexEleve ARang) const {
  return ARang >= 1 && ARang < FIndexes.size() ? FIndexes[ARang] : nullptr;
}

// Ties the reference fields to their tables; NilAccepte tells whether 0 may stand in the field.
// NomDivisionGEP is absent because it holds a name, not a number: ListerParDivisionGEP follows
// that link by text.
void TXiEleve_Base::DeclarerReferencements() {
  TXiSco<TypeEleve>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {
      {u"NumeroAuthentifiant", FCibles.Authentifiants, false},
      {u"NumeroAuthentifiantCAS", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantENT", FCibles.Authentifiants, false},
      {u"NumeroAuthentifiantIManuel", FCibles.Authentifiants, true},
      {u"NumeroAuthentifiantImportENT", FCibles.Authentifiants, true},
      {u"NumeroCivilite", FCibles.Civilites, true},
      {u"NumeroCompagnieAssurance", FCibles.CompagniesAssurance, true},
      {u"NumeroCoordonnees", FCibles.Coordonnees, true},
      {u"NumeroDossierMedical", FCibles.DossiersMedicaux, true},
      {u"NumeroEleveGEP", FCibles.ElevesGEP, true},
      {u"NumeroDernierEtablissement", FCibles.Etablissements, true},
      {u"ScolaritePrecedente.NumeroEtablissement", FCibles.Etablissements, true},
      {u"NumeroDefautEtablissementBase", FCibles.EtablissementsBase, true},
      {u"NumeroExamenScolaire", FCibles.ExamensScolaires, true},
      {u"NumeroFichierExternePhoto", FCibles.FichiersExternes, true},
      {u"NumeroFiliere", FCibles.Filieres, true},
      {u"NumeroVoviVev", FCibles.VoviVev, true},
      {u"ScolariteActive.NumeroMEF", FCibles.MEF, true},
      {u"ScolaritePrecedente.NumeroMEF", FCibles.MEF, true},
      {u"NumeroMotifDeSortie", FCibles.MotifsDeSortie, true},
      {u"NumeroMutuelle", FCibles.Mutuelles, true},
      {u"InfoNaissance.NumeroPaysNaissance", FCibles.Pays, true},
      {u"InfoNaissance.NumeroPaysNat", FCibles.Pays, true},
      {u"NumeroProvenance", FCibles.Provenances, true},
      {u"NumeroRaisonNonCotisationMutuelle", FCibles.RaisonsNonCotisationMutuelle, true},
      {u"ScolariteActive.NumeroRegimeEleve", FCibles.RegimesEleve, true},
      // Empty accepted: a base whose initial rows are not made yet has no
      // standard exit regime to give its new pupils.
      {u"ScolariteActive.NumeroRegimeSortie", FCibles.RegimesSortie, true},
      {u"ScolariteActive.NumeroStatutEleve", FCibles.StatutsEleve, true},
      {u"ScolaritePrecedente.NumeroStatutEleve", FCibles.StatutsEleve, true},
      {u"InfoNaissance.NumeroVilleNaissance", FCibles.Villes, true},
  };
  // A null target is skipped and its field goes unchecked: NumeroAuthentifiant, for instance, is
  // mandatory only when FCibles.Authentifiants is given.
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// --- TXiEleve

TXiEleve::TXiEleve(TCiblesEleve ACibles) : TXiEleve_Base(std::move(ACibles)) {}

// The base runs first because it resets the record and would wipe the values set here.
// NumeroAuthentifiant and NumeroAuthentifiantENT get none, though their references refuse 0: the
// creator of the pupil has to fill them.
void TXiEleve::ValeursParDefaut(TypeEleve& AEnregistrement) {
  TXiEleve_Base::ValeursParDefaut(AEnregistrement);
  // Calling an empty std::function throws, hence the test. The 0 used instead is accepted by the
  // reference on this field.
  AEnregistrement.ScolariteActive.NumeroRegimeSortie =
      FCibles.NumeroRegimeSortieStandard ? FCibles.NumeroRegimeSortieStandard() : 0;
  AEnregistrement.NumeroDefautEtablissementBase =
      FCibles.NumeroEtablissementPrincipal ? FCibles.NumeroEtablissementPrincipal() : 0;
  AEnregistrement.IdPrv = CIdPrvAucun;
  AEnregistrement.NumeroFichierExternePhoto = 0;
}

// A blank pupil serves as search key: AAffecter fills the first key field and the 1 limits the
// comparison to it. Rank and field must belong together, since a mismatch would compile and search
// for a default value.
template <class F>
std::vector<uint32_t> TXiEleve::ListerAvec(TypeRangIndexEleve ARang, F AAffecter) {
  TypeEleve LCle;
  AAffecter(LCle);
  return Index(ARang)->ChercherNumeros(&LCle, 1);
}

// Champ is pasted after the dot, so a nested path such as ScolariteActive.NumeroMEF works like a
// plain field.
#define TS_LISTER_ELEVES_PAR(Operation, Rang, Champ)                         \
  std::vector<uint32_t> TXiEleve::Operation(uint32_t ANumero) {              \
    return ListerAvec(Rang, [ANumero](TypeEleve& e) { e.Champ = ANumero; }); \
  }
// Apart from the CAS one, these indexes hold every pupil, so 0 is an ordinary value:
// ListerParMutuelle(0) gives the pupils whose NumeroMutuelle is 0.
TS_LISTER_ELEVES_PAR(ListerParAuthentifiant, RIE_Authentifiant, NumeroAuthentifiant)
TS_LISTER_ELEVES_PAR(ListerParAuthentifiantCAS, RIE_AuthentifiantCAS, NumeroAuthentifiantCAS)
TS_LISTER_ELEVES_PAR(ListerParAuthentifiantENT, RIE_AuthentifiantENT, NumeroAuthentifiantENT)
TS_LISTER_ELEVES_PAR(ListerParAuthentifiantIManuel, RIE_AuthentifiantIManuel,
                     NumeroAuthentifiantIManuel)
TS_LISTER_ELEVES_PAR(ListerParCivilite, RIE_Civilite, NumeroCivilite)
TS_LISTER_ELEVES_PAR(ListerParCompagnieAssurance, RIE_CompagnieAssurance, NumeroCompagnieAssurance)
TS_LISTER_ELEVES_PAR(ListerParCoordonnees, RIE_Coordonnees, NumeroCoordonnees)
TS_LISTER_ELEVES_PAR(ListerParDossierMedical, RIE_DossierMedical, NumeroDossierMedical)
TS_LISTER_ELEVES_PAR(ListerParEleveGEP, RIE_EleveGEP, NumeroEleveGEP)
TS_LISTER_ELEVES_PAR(ListerParDernierEtablissement, RIE_DernierEtablissement,
                     NumeroDernierEtablissement)
TS_LISTER_ELEVES_PAR(ListerParDefautEtablissementBase, RIE_DefautEtablissementBase,
                     NumeroDefautEtablissementBase)
TS_LISTER_ELEVES_PAR(ListerParExamenScolaire, RIE_ExamenScolaire, NumeroExamenScolaire)
TS_LISTER_ELEVES_PAR(ListerParMEFScolariteActive, RIE_MEFActive, ScolariteActive.NumeroMEF)
TS_LISTER_ELEVES_PAR(ListerParMEFScolaritePrecedente, RIE_MEFPrecedente,
                     ScolaritePrecedente.NumeroMEF)
TS_LISTER_ELEVES_PAR(ListerParMotifDeSortie, RIE_MotifDeSortie, NumeroMotifDeSortie)
TS_LISTER_ELEVES_PAR(ListerParMutuelle, RIE_Mutuelle, NumeroMutuelle)
TS_LISTER_ELEVES_PAR(ListerParPaysNaissance, RIE_PaysNaissance, InfoNaissance.NumeroPaysNaissance)
TS_LISTER_ELEVES_PAR(ListerParPaysNationalite, RIE_PaysNat, InfoNaissance.NumeroPaysNat)
TS_LISTER_ELEVES_PAR(ListerParProvenance, RIE_Provenance, NumeroProvenance)
TS_LISTER_ELEVES_PAR(ListerParRaisonNonCotisationMutuelle, RIE_RaisonNonCotisationMutuelle,
                     NumeroRaisonNonCotisationMutuelle)
TS_LISTER_ELEVES_PAR(ListerParRegimeEleve, RIE_RegimeEleve, ScolariteActive.NumeroRegimeEleve)
TS_LISTER_ELEVES_PAR(ListerParRegimeSortie, RIE_RegimeSortie, ScolariteActive.NumeroRegimeSortie)
TS_LISTER_ELEVES_PAR(ListerParStatutEleveScolariteActive, RIE_StatutEleveActive,
                     ScolariteActive.NumeroStatutEleve)
TS_LISTER_ELEVES_PAR(ListerParStatutEleveScolaritePrecedente, RIE_StatutElevePrecedente,
                     ScolaritePrecedente.NumeroStatutEleve)
TS_LISTER_ELEVES_PAR(ListerParVilleNaissance, RIE_VilleNaissance,
                     InfoNaissance.NumeroVilleNaissance)
TS_LISTER_ELEVES_PAR(ListerParIdPrv, RIE_IdPrv, IdPrv)
#undef TS_LISTER_ELEVES_PAR

uint32_t TXiEleve::TrouverParNomPrenomDate(UStringView ANom, UStringView APrenom, TDateTime ADate) {
  // The 0 given to Chercher stands for the whole key, where 1 means its first field. That key is
  // unique, so at most one pupil matches.
  TypeEleve LCle;
  LCle.Nom = UString(ANom);
  LCle.Prenom = UString(APrenom);
  LCle.InfoNaissance.Date = ADate;
  return IndexNom()->Chercher(&LCle, 0);
}

uint32_t TXiEleve::TrouverParPhoto(uint32_t ANumeroFichierExterne) {
  if (ANumeroFichierExterne == 0) return 0;
  TypeEleve LCle;
  LCle.NumeroFichierExternePhoto = ANumeroFichierExterne;
  return Index(RIE_Photo)->Chercher(&LCle, 1);
}

uint32_t TXiEleve::TrouverParEleveGEP(uint32_t ANumeroEleveGEP, TypeEleve& AEleve) {
  // Unlike the photo index, this one holds the pupils with 0; without the test, one that has no
  // link would come back as a match.
  if (ANumeroEleveGEP == 0) return 0;
  TypeEleve LCle;
  LCle.NumeroEleveGEP = ANumeroEleveGEP;
  const uint32_t n = Index(RIE_EleveGEP)->Chercher(&LCle, 1);
  if (const TypeEleve* e = TrouverArticle(n)) AEleve = *e;
  return n;
}

std::vector<uint32_t> TXiEleve::ListerParNomEtPrenom(UStringView ANom, UStringView APrenom) {
  TypeEleve LCle;
  // The key drops the accents so that the walk starts ahead of the accented spellings: for "Noël"
  // it starts at "Noel", which the French order puts first.
  LCle.Nom = NormaliserSelonEncodage(ANom, TEncodage::ASCII());
  LCle.Prenom = NormaliserSelonEncodage(APrenom, TEncodage::ASCII());
  TIndexComparaison_* LIndex = IndexNom();
  bool LTrouve = false;
  std::vector<uint32_t> r;
  // LTrouve is not read: without an exact match the position is that of the next entry, and past
  // the last one the loop does not run.
  for (int32_t p = LIndex->ChercherPosition(&LCle, 0, LTrouve); p < LIndex->NbNumeros(); ++p) {
    const uint32_t n = LIndex->NumeroDeRang(p);
    const TypeEleve* e = TrouverArticle(n);
    // The names are compared as given, not in their reduced form. Pupils with the same names and
    // different birth dates follow one another, so one walk collects them.
    if (!e || ComparerSansAccentsNiCasse(e->Nom, ANom) != 0 ||
        ComparerSansAccentsNiCasse(e->Prenom, APrenom) != 0)
      break;
    r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiEleve::ListerParDivisionGEP(uint32_t ANumeroDivisionGEP) {
  const TypeDivisionGEP* d =
      FCibles.DivisionsGEP ? FCibles.DivisionsGEP->TrouverArticle(ANumeroDivisionGEP) : nullptr;
  if (!d) return {};
  const UString LNom = d->Nom;
  std::vector<uint32_t> r;
  for (uint32_t n :
       ListerAvec(RIE_NomDivisionGEP, [&LNom](TypeEleve& e) { e.NomDivisionGEP = LNom; })) {
    const TypeEleve* e = TrouverArticle(n);
    // The index ignores case: for a division "3A" it also yields the pupils marked "3a", which
    // this test drops.
    if (e && e->NomDivisionGEP == LNom) r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiEleve::ListerParVille(uint32_t ANumeroVille) {
  std::vector<uint32_t> r;
  // A real town goes through its addresses and the index on NumeroCoordonnees. Town 0 needs the
  // full scan, because GetNumeroVille also gives 0 to a pupil whose address does not exist, and no
  // address leads to that pupil. Without an address table every pupil counts as town 0.
  if (ANumeroVille != 0 && FCibles.Coordonnees) {
    // Through the addresses of the town: each address is held by few pupils.
    for (uint32_t c : FCibles.Coordonnees->ListerParVille(ANumeroVille)) {
      const std::vector<uint32_t> LEleves = ListerParCoordonnees(c);
      r.insert(r.end(), LEleves.begin(), LEleves.end());
    }
  } else {
    for (uint32_t n : GetNumerosArticles())
      if (GetNumeroVille(n) == ANumeroVille) r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  // std::unique removes equal neighbours only, so the sort must come first.
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// Without an address table the record stays as constructed; with one, a missing address takes the
// table's own defaults.
TypeCoordonnees TXiEleve::GetCoordonnees(uint32_t ANumero) const {
  TypeCoordonnees r;
  if (!FCibles.Coordonnees) return r;
  const TypeEleve* e = TrouverArticle(ANumero);
  const TypeCoordonnees* c =
      e ? FCibles.Coordonnees->TrouverArticle(e->NumeroCoordonnees) : nullptr;
  if (c)
    r = *c;
  else
    FCibles.Coordonnees->ValeursParDefaut(r);
  return r;
}

uint32_t TXiEleve::GetNumeroVille(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  const TypeCoordonnees* c = e && FCibles.Coordonnees
                                 ? FCibles.Coordonnees->TrouverArticle(e->NumeroCoordonnees)
                                 : nullptr;
  return c ? c->NumeroVille : 0;
}

TDateTime TXiEleve::GetDateEntree(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  // The value for a missing pupil lies beyond any real date, so a test such as entry <= date fails
  // without a special case.
  return e ? e->DateEntreeEtablissement : TDateTime(CDateEntreeEleveInexistant);
}

TDateTime TXiEleve::GetDateSortie(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e ? e->DateSortieEtablissement : TDateTime();
}

bool TXiEleve::EstSortiAvant(uint32_t ANumero, TDateTime ADateReference,
                             TDateTime& ADateSortie) const {
  const double LReference =
      ADateReference.Valeur == 0 ? AujourdhuiModele().Valeur : ADateReference.Valeur;
  // Set before any return, so that false always comes with 0.
  ADateSortie = 0;
  const TypeEleve* e = TrouverArticle(ANumero);
  // An exit date of 0 means none. With an exit at 45100, reference 45100 gives false and 45101
  // true, so a pupil has not yet left on the exit day, in agreement with EstPresentALaDate.
  if (!e || !(e->DateSortieEtablissement.Valeur > 0) ||
      !(e->DateSortieEtablissement.Valeur < LReference))
    return false;
  ADateSortie = e->DateSortieEtablissement;
  return true;
}

bool TXiEleve::EstPresentALaDate(uint32_t ANumero, TDateTime ADate) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  if (!e) return false;
  const double d = ADate.Valeur, s = e->DateSortieEtablissement.Valeur;
  // With entry 45000 and exit 45100, the dates 45000 and 45100 give true, 44999 and 45101 false.
  // An entry left at 0 lets through any date from 0 on.
  if (!(e->DateEntreeEtablissement.Valeur <= d)) return false;
  return !(s > 0) || d <= s;
}

TDateTime TXiEleve::BornerDateAPresence(uint32_t ANumero, TDateTime ADate) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  if (!e) return ADate;
  // The exit is applied last and so wins if it lies before the entry. With entry 45000 and exit
  // 45100, 44990 becomes 45000 and 45120 becomes 45100.
  double r = std::max(e->DateEntreeEtablissement.Valeur, ADate.Valeur);
  if (e->DateSortieEtablissement.Valeur > 0) r = std::min(e->DateSortieEtablissement.Valeur, r);
  return r;
}

bool TXiEleve::EstDelegue(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e && e->EstDelegue;
}

bool TXiEleve::GetRencontresSepareesDesResponsables(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e && e->Attestations.RencontresSepareesDesResponsables;
}

UString TXiEleve::GetNumeroNational(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e ? e->NumeroNational : UString();
}

// 0 covers both a missing pupil and one without a medical file; a caller that must tell them apart
// has to test TrouverArticle. The next getters work alike.
uint32_t TXiEleve::GetNumeroDossierMedical(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e ? e->NumeroDossierMedical : 0;
}

uint32_t TXiEleve::GetNumeroExamenScolaire(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e ? e->NumeroExamenScolaire : 0;
}

uint32_t TXiEleve::GetNumeroFichierExternePhoto(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e ? e->NumeroFichierExternePhoto : 0;
}

uint32_t TXiEleve::GetNumeroFiliere(uint32_t ANumero) const {
  const TypeEleve* e = TrouverArticle(ANumero);
  return e ? e->NumeroFiliere : 0;
}

}  // namespace tessaron
