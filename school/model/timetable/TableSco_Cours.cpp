// The courses table.
#include "school/model/timetable/TableSco_Cours.h"

#include <algorithm>

#include "database/Ressources.h"
#include "database/XiObj.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/timetable/TableSco_LibelleCours.h"

namespace tessaron {

namespace {

// Stores the courses behind eighteen indexes and answers questions about their fields, their
// fathers and sons, and their place in the grid. TXiCours_Base creates the indexes and does the
// lookups: a list method fills a TypeCours key and compares the leading fields of one index.
// TXiCours adds default values, places computed from the father, course identifiers and direct
// writes. State and printing options are taken from the top of the chain of fathers, whereas place
// and period look at the immediate father only. Reads through TrouverArticle give a neutral answer
// for an absent course; those through GetArticleExistant raise.
template <class E>
bool OrdinalCoursDeclare(E AValeur) {
  // Supposes declared values that run from 0 without gaps. A negative value becomes a huge size_t,
  // so one comparison bounds both ends.
  return size_t(AValeur) < NombreValeursEnum<E>();
}

// The course key of a status, kinship and father (index 8).
TypeCours CleStatutParente(TypeStatutCours AStatut, TypeParenteCours AParente, uint32_t APere) {
  // Callers that compare only 1 or 2 leading fields may pass anything for the remaining ones.
  TypeCours r;
  r.StatutCours = AStatut;
  r.Parente = AParente;
  r.NumeroCoursPere = APere;
  return r;
}

}  // namespace

// --- TypeCours

bool TypeCours::EstValide() const {
  // The mask lets only the two lowest bits of the first byte be set: 0x02 passes, 0x04 fails.
  return OrdinalCoursDeclare(StatutCours) && (ChoixSemaine.Octets()[0] & ~0x03u) == 0 &&
         OrdinalCoursDeclare(Etat) && OrdinalCoursDeclare(ModeRepartition) &&
         OrdinalCoursDeclare(StatusExportationMalVero);
}

// The CoEnseignement flag alone is not enough: a father or a son that carries it answers false.
bool TypeCours::EstUnCoursDeCoEnseignement() const {
  return (StatutCours == TypeStatutCours::EnseignementNormal ||
          StatutCours == TypeStatutCours::EnseignementHistorique) &&
         Parente == TypeParenteCours::CoursSimple && CoEnseignement;
}

// Not the opposite of EstUnCoursDeCoEnseignement: a historical simple course without co-teaching
// answers false to both.
bool TypeCours::AdmetRessourcesPartielles() const {
  return StatutCours == TypeStatutCours::EnseignementNormal &&
         Parente == TypeParenteCours::CoursSimple && !CoEnseignement;
}

// --- TXiCours_Base

TXiCours_Base::TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                             TXiLibelleCours* ALibelles, TXiMatiere* AMatieres,
                             TXiModalite* AModalites, TXiPonderation* APonderations,
                             TXiClientServeur_* ASites)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FLibelles(ALibelles),
      FMatieres(AMatieres),
      FModalites(AModalites),
      FPonderations(APonderations),
      FSites(ASites) {
  // The order of this list is a contract with the header, whose accessors return FIndex by
  // position: entry 7, for example, must stay StatutCours, Parente, NumeroCoursPere for
  // IndexStatutParente. Field order within an entry matters as much, since lookups compare leading
  // fields. Add new indexes at the end.
  const std::vector<UString> LChamps[18] = {
      {u"NumeroMatiere", u"Place"},
      {u"Place", u"NumeroMatiere"},
      {u"IdentificateurBaseKiv", u"IdentKiV"},
      {u"NumeroMatiere", u"!Place"},
      {u"StatutCours", u"Place"},
      {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"ValeurTri1", u"ValeurTri2",
       u"NumeroCoursPere", u"Parente"},
      {u"NumeroServiceEVS"},
      {u"StatutCours", u"Parente", u"NumeroCoursPere"},
      {u"StatutCours", u"Parente", u"DansDomaine", u"EstExtrait", u"Etat", u"RaisonEchec"},
      {u"StatutCours", u"ValeurTri1", u"ValeurTri2", u"NumeroCoursPere", u"Parente"},
      {u"IdentifiantCours", u"NumeroCalendrier"},
      {u"NumeroAlternance"},
      {u"NumeroCalendrier"},
      {u"NumeroCoursPere"},
      {u"NumeroLibelle"},
      {u"NumeroModalite"},
      {u"NumeroPonderation"},
      {u"NumeroSite"},
  };
  // The 18 here, in LChamps and in the declaration of FIndex must change together.
  for (size_t i = 0; i < 18; ++i) FIndex[i] = CreerIndex(false, LChamps[i]);
}

void TXiCours_Base::DeclarerReferencements() {
  TXiSco<TypeCours>::DeclarerReferencements();
  if (FAlternances) DeclarerReference({u"NumeroAlternance"}, FAlternances, false);
  if (FCalendriers) DeclarerReference({u"NumeroCalendrier"}, FCalendriers, true);
  // Fathers are rows of this same table, so the target is the table itself and needs no null test,
  // unlike the others.
  DeclarerReference({u"NumeroCoursPere"}, this, true);
  if (FLibelles) DeclarerReference({u"NumeroLibelle"}, FLibelles, true);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FModalites) DeclarerReference({u"NumeroModalite"}, FModalites, false);
  if (FPonderations) DeclarerReference({u"NumeroPonderation"}, FPonderations, false);
  if (FSites) DeclarerReference({u"NumeroSite"}, FSites, true);
}

// An absent course answers EnseignementNormal, just as a normal one does, so the result cannot
// serve to test that a course exists.
TypeStatutCours TXiCours_Base::GetStatutCours(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r ? r->StatutCours : TypeStatutCours::EnseignementNormal;
}

// Gives the stored number as it is, without looking at Parente or checking that the father exists.
uint32_t TXiCours_Base::GetNumeroCoursPere(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r ? r->NumeroCoursPere : 0;
}

uint32_t TXiCours_Base::GetDuree(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r ? r->Duree : 0;
}

uint32_t TXiCours_Base::GetNumeroCalendrier(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r ? r->NumeroCalendrier : 0;
}

uint32_t TXiCours_Base::GetNumeroMatiere(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r ? r->NumeroMatiere : 0;
}

void TXiCours_Base::GetDomaineCours(uint32_t ANumero, TypeDomaine& ADomaine) const {
  const TypeCours* r = TrouverArticle(ANumero);
  // The output is overwritten for an absent course too, so a reused ADomaine keeps nothing from an
  // earlier call.
  ADomaine = r ? r->DomaineCours : TypeDomaine();
}

bool TXiCours_Base::EstCoursPere(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r && r->Parente == TypeParenteCours::CoursPere;
}

bool TXiCours_Base::EstCoursFils(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r && r->Parente == TypeParenteCours::CoursFils;
}

bool TXiCours_Base::EstCoursSimpleEnCoEnseignement(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  return r && r->EstUnCoursDeCoEnseignement();
}

bool TXiCours_Base::EstDansDomaineAppel(uint32_t ANumero, int32_t ASemaine) const {
  const TypeCours* r = TrouverArticle(ANumero);
  // The bounds come before Contient, so the set is never asked about week 0 or 53.
  return r && ASemaine >= 1 && ASemaine <= 52 && r->DomaineAppel.Contient(ASemaine);
}

const TypeCours* TXiCours_Base::CoursRacine(uint32_t ANumero) const {
  // Up the fathers; a second walker at half speed meets the first on a
  // cycle (nothing allocated: the state of every placed son is asked here).
  const TypeCours* r = TrouverArticle(ANumero);
  // LLent is the slower walker and starts on the course asked for, so that a course that is its
  // own father is caught on the first step.
  uint32_t LLent = ANumero;
  for (uint32_t LPas = 1; r && r->Parente == TypeParenteCours::CoursFils; ++LPas) {
    ANumero = r->NumeroCoursPere;
    // The fast walker is strictly ahead here, so equality can only mean a cycle. With 5 son of 6
    // and 6 son of 5, step 1 reaches 6 while LLent is 5, and step 2 comes back to 5 and stops. If
    // 1 leads into a cycle 2, 3, 4, LLent moves to 2 at step 2 and the walkers meet there at step
    // 4.
    if (ANumero == LLent) return nullptr;
    r = TrouverArticle(ANumero);
    // LLent only follows courses the fast walker has already found, so Article needs no null test.
    if (LPas % 2 == 0) LLent = Article(LLent).NumeroCoursPere;
  }
  // Null here means that a course of the chain is absent; otherwise this is the first course that
  // is not a son.
  return r;
}

TypeEtatCours TXiCours_Base::GetEtat(uint32_t ANumero) const {
  const TypeCours* r = CoursRacine(ANumero);
  // A son's own Etat is ignored here, while PeriodeReelle reads it directly. EnEchec also stands
  // for an absent course or a looping chain.
  return r ? r->Etat : TypeEtatCours::EnEchec;
}

TypeImpsMonoBloc TXiCours_Base::GetImpressionMonoBloc(uint32_t ANumero) const {
  const TypeCours* r = CoursRacine(ANumero);
  return r ? r->ImpressionMonoBloc : TypeImpsMonoBloc();
}

TypeImpSeancesProfs TXiCours_Base::GetImpressionSeancesProfs(uint32_t ANumero) const {
  const TypeCours* r = CoursRacine(ANumero);
  return r ? r->ImpressionSeancesProfs : TISP_Aucun;
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDAlternance(uint32_t AAlternance) {
  TypeCours LCle;
  LCle.NumeroAlternance = AAlternance;
  return IndexAlternance()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDeCalendrier(uint32_t ACalendrier) {
  TypeCours LCle;
  LCle.NumeroCalendrier = ACalendrier;
  return IndexCalendrier()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDeLibelle(uint32_t ALibelle) {
  TypeCours LCle;
  LCle.NumeroLibelle = ALibelle;
  return IndexLibelle()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDeMatiere(uint32_t AMatiere) {
  TypeCours LCle;
  LCle.NumeroMatiere = AMatiere;
  // Two indexes start with NumeroMatiere then the place; taking this one rather than
  // IndexMatierePlace sets the order of the courses within the subject.
  return IndexMatierePlaceDecroissante()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDeModalite(uint32_t AModalite) {
  TypeCours LCle;
  LCle.NumeroModalite = AModalite;
  return IndexModalite()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDePonderation(uint32_t APonderation) {
  TypeCours LCle;
  LCle.NumeroPonderation = APonderation;
  return IndexPonderation()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDeSite(uint32_t ASite) {
  TypeCours LCle;
  LCle.NumeroSite = ASite;
  return IndexSite()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursFils(uint32_t APere) {
  std::vector<uint32_t> r;
  ListerCoursFils(APere, r);
  return r;
}

void TXiCours_Base::ListerCoursFils(uint32_t APere, std::vector<uint32_t>& AFils) {
  const TypeCours LCle =
      CleStatutParente(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, APere);
  // Comparing all three fields keeps to sons of normal status; a historical son of the same father
  // is not listed. ListerCoursFreres and ListerFreresChevauchants inherit this limit.
  IndexStatutParente()->ChercherNumeros(&LCle, 3, AFils);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursNormaux() {
  return ListerCoursDeStatut(TypeStatutCours::EnseignementNormal);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursPeres() {
  const TypeCours LCle =
      CleStatutParente(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursPere, 0);
  // Level 2 stops before NumeroCoursPere, so the 0 in the key does not filter anything.
  return IndexStatutParente()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiCours_Base::ListerCoursDeStatut(TypeStatutCours AStatut) {
  const TypeCours LCle = CleStatutParente(AStatut, TypeParenteCours::CoursSimple, 0);
  // Only the status is compared: fathers and sons come out as well as simple courses, ordered by
  // Parente then NumeroCoursPere.
  return IndexStatutParente()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiCours_Base::ListerParIdentifiantEtCalendrier(uint32_t AIdentifiant,
                                                                      uint32_t ACalendrier) {
  TypeCours LCle;
  LCle.IdentifiantCours = AIdentifiant;
  LCle.NumeroCalendrier = ACalendrier;
  return IndexIdentifiantCalendrier()->ChercherNumeros(&LCle, 2);
}

void TXiCours_Base::ListerCoursDeStatuts(TypeStatutsCours AStatuts, std::vector<uint32_t>& AListe) {
  AListe.clear();
  for (size_t s = 0; s < NombreValeursEnum<TypeStatutCours>(); ++s) {
    if (!AStatuts.Contient(TypeStatutCours(s))) continue;
    const std::vector<uint32_t> l = ListerCoursDeStatut(TypeStatutCours(s));
    // The result is grouped by status, not sorted by number. A course has one status, so none
    // appears twice.
    AListe.insert(AListe.end(), l.begin(), l.end());
  }
}

int32_t TXiCours_Base::NbCoursDeStatutHorsFils(TypeStatutCours AStatut) {
  // CoursFils is chosen for the second count below, which compares Parente too; the first count
  // ignores it.
  const TypeCours LCle = CleStatutParente(AStatut, TypeParenteCours::CoursFils, 0);
  const int32_t n = IndexStatutParente()->NbEgaux(&LCle, 1);
  // With 10 courses of the status, 4 of them sons, this gives 10 - 4 = 6. When there are none the
  // second search is spared.
  return n > 0 ? n - IndexStatutParente()->NbEgaux(&LCle, 2) : 0;
}

// --- TXiCours

TXiCours::TXiCours(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                   TXiLibelleCours* ALibelles, TXiMatiere* AMatieres, TXiModalite* AModalites,
                   TXiPonderation* APonderations, TXiClientServeur_* ASites)
    : TXiCours_Base(AAlternances, ACalendriers, ALibelles, AMatieres, AModalites, APonderations,
                    ASites) {}

void TXiCours::ValeursParDefaut(TypeCours& AEnregistrement) {
  // The base goes first, so that it cannot overwrite the numbers set below. Without its table, a
  // field keeps what the base gave it.
  TXiCours_Base::ValeursParDefaut(AEnregistrement);
  if (Matieres()) AEnregistrement.NumeroMatiere = Matieres()->NumeroMatiereVide();
  if (Ponderations())
    AEnregistrement.NumeroPonderation = Ponderations()->NumeroPonderationParDefaut();
  if (Modalites()) AEnregistrement.NumeroModalite = Modalites()->NumeroModaliteCG();
  if (Alternances()) AEnregistrement.NumeroAlternance = Alternances()->GetNumeroStd(OCA_Vide);
}

uint32_t TXiCours::PlaceReelle(const TypeCours& ACours) const {
  if (ACours.Parente != TypeParenteCours::CoursFils) return ACours.Place;
  // One level only: the father's stored Place is used as it is, even if that father is itself a
  // son.
  const TypeCours& p = GetArticleExistant(ACours.NumeroCoursPere)->Enregistrement;
  // With a father at place 20 and a son at relative place 3, the son is at 23 once the father is
  // Impose or Pose, and at 20 otherwise, since an offset from an unplaced father means nothing
  // yet.
  return p.Etat == TypeEtatCours::Impose || p.Etat == TypeEtatCours::Pose ? p.Place + ACours.Place
                                                                          : p.Place;
}

TypeGenrePeriode TXiCours::PeriodeReelle(const TypeCours& ACours) const {
  // The father is read last, so it is looked up, and can raise when absent, only for an unplaced
  // son whose own period is not SemaineAB. The state tested is the one stored in the son, not the
  // one GetEtat would give.
  if (ACours.Parente == TypeParenteCours::CoursFils &&
      (ACours.Etat == TypeEtatCours::EnEchec || ACours.Etat == TypeEtatCours::APoser) &&
      ACours.Periode != TypeGenrePeriode::SemaineAB &&
      GetArticleExistant(ACours.NumeroCoursPere)->Enregistrement.Periode !=
          TypeGenrePeriode::SemaineAB)
    return TypeGenrePeriode::SemaineQ;
  return ACours.Periode;
}

uint32_t TXiCours::PlaceReelleDuCours(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  // An absent course and a course at place 0 both answer 0; a son whose father is absent raises
  // instead.
  return r ? PlaceReelle(*r) : 0;
}

void TXiCours::GetPlaceEtDuree(uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) const {
  const TypeCours* r = TrouverArticle(ANumero);
  if (!r) {
    APlaceEtDuree.Vider();
    return;
  }
  // The place is the real one, but the period is the stored one, without the change to SemaineQ
  // that PeriodeReelle may make.
  APlaceEtDuree = PlaceEtDuree(PlaceReelle(*r), r->Duree, r->Periode, r->DomaineCours);
}

void TXiCours::ListerCoursFreres(uint32_t ANumero, std::vector<uint32_t>& ACours) {
  ACours.clear();
  const TypeCours* r = TrouverArticle(ANumero);
  if (!r || r->Parente != TypeParenteCours::CoursFils) return;
  for (uint32_t n : ListerCoursFils(r->NumeroCoursPere))
    if (n != ANumero) ACours.push_back(n);
  // The list comes in index order, so increasing number has to be established here.
  std::sort(ACours.begin(), ACours.end());
}

void TXiCours::ListerFreresChevauchants(uint32_t ANumero, std::vector<uint32_t>& ACours) {
  ACours.clear();
  const TypeCours* r = TrouverArticle(ANumero);
  if (!r || r->Parente != TypeParenteCours::CoursFils) return;
  // Places as 64-bit ends: a length of 0 occupies nothing.
  const uint64_t LDebut = r->Place, LFin = uint64_t(r->Place) + r->Duree;
  const TypeGenrePeriode LPeriode = r->Periode;
  for (uint32_t n : ListerCoursFils(r->NumeroCoursPere)) {
    if (n == ANumero) continue;
    // The number has just come from an index of this table, hence no null test.
    const TypeCours& s = Article(n);
    const uint64_t d = s.Place, f = uint64_t(s.Place) + s.Duree;
    // The end is exclusive, so courses that merely touch do not meet: for place 4 and length 2,
    // ending at 6, a brother at 6 is skipped while one of length 1 at 5 is kept.
    if (d >= LFin || LDebut >= f) continue;
    // Brothers in SemaineA and SemaineB may share a place, as they never meet; SemaineAB meets any
    // period.
    if (LPeriode == TypeGenrePeriode::SemaineAB || s.Periode == TypeGenrePeriode::SemaineAB ||
        s.Periode == LPeriode)
      ACours.push_back(n);
  }
}

void TXiCours::LireCoursPere(uint32_t ANumero, TypeCours& APere) const {
  const uint32_t p = GetArticleExistant(ANumero)->Enregistrement.NumeroCoursPere;
  // A course without father raises like one whose father is absent, with 0 as the number.
  if (p == 0) throw EExceptionArticleInexistant(this, 0);
  LireExistant(p, APere);
}

void TXiCours::NoterIdentifiantCours(uint32_t AIdentifiant) {
  // Never lowers the mark: after 50, noting 40 changes nothing and ProchainIdentifiantCours gives
  // 51. An identifier in use that was not noted could be given again.
  if (AIdentifiant > FDernierIdentifiantCours) FDernierIdentifiantCours = AIdentifiant;
}

bool TXiCours::EstIndexeParIdentifiant(uint32_t ANumero) {
  const TypeCours& r = GetArticleExistant(ANumero)->Enregistrement;
  bool LTrouve = false;
  TIndexComparaison_* x = IndexIdentifiantCalendrier();
  const int32_t LRang = x->ChercherPosition(&r, 2, LTrouve);
  // The answer rests on the row read back from the table, not on LTrouve. The row may be another
  // course with the same identifier and calendar; that still counts as indexed.
  const TypeCours* p = TrouverArticle(x->NumeroDeRang(LRang));
  return p && p->IdentifiantCours == r.IdentifiantCours &&
         p->NumeroCalendrier == r.NumeroCalendrier;
}

namespace {

void EcrireCoursDirect(TXiCours* ATable, uint32_t ANumero, const TypeCours& ACours) {
  // A refused write becomes an exception, which stops the loops below with the earlier courses
  // already written.
  if (!ATable->DoModifier(ANumero, &ACours))
    throw EExceptionModificationImpossible(Charger(RS_ModificationImpossible));
}

}  // namespace

void TXiCours::ModifierEstExtrait(const std::vector<uint32_t>& ACours, bool AValeur) {
  for (uint32_t n : ACours) {
    const TypeCours* r = TrouverArticle(n);
    // Courses that already hold the value are not written again.
    if (!r || r->EstExtrait == AValeur) continue;
    // EstExtrait is a field of IndexStatutTri and IndexStatutEtat, so the change is made on a copy
    // and handed to DoModifier rather than put into the stored row.
    TypeCours c = *r;
    c.EstExtrait = AValeur;
    EcrireCoursDirect(this, n, c);
  }
}

void TXiCours::ModifierEstExtraitDeTous(bool AValeur) {
  ModifierEstExtrait(GetNumerosArticles(), AValeur);
}

void TXiCours::MarquerCoursVires(const std::vector<uint32_t>& ACours) {
  for (uint32_t n : ACours) {
    TypeCours c = GetArticleExistant(n)->Enregistrement;
    // Added to the set, so the families already there remain. Unlike ModifierEstExtrait, the row
    // is written even if it was already marked.
    c.Familles.Inclure(KFamilleCoursVire);
    EcrireCoursDirect(this, n, c);
  }
}

bool TXiCours::EstCoursExportePourSTS(uint32_t ANumero) const {
  const TypeCours* r = TrouverArticle(ANumero);
  if (!r) return false;
  // Without a weightings table the coefficient is 1.0, so the weighting excludes no course.
  const double LCoefficient =
      Ponderations() ? Ponderations()->GetValeur(r->NumeroPonderation) : 1.0;
  // Only SESTS_ManuelNonExporter refuses the export; any other export status lets the course
  // through.
  return r->StatutCours == TypeStatutCours::EnseignementNormal &&
         r->StatutExportationSTSWEB != SESTS_ManuelNonExporter && LCoefficient > 0;
}

void TXiCours::ChampsDifferents(const TypeCours& A, const TypeCours& B, TypeChampsCours& AChamps) {
  // Emptied first, because f only adds fields and never removes one.
  AChamps = TypeChampsCours();
  const auto f = [&](TypeChampCours AChamp, bool ADiffere) {
    if (ADiffere) AChamps.Inclure(AChamp);
  };
  using C = TypeChampCours;
  // Only the fields listed here can be reported. An empty result therefore does not prove two rows
  // equal: NumeroCoursPere, EstExtrait and Familles, for instance, are not compared. A new field
  // of TypeCours needs its own line, and a value in TypeChampCours, to be noticed.
  f(C::Ident, A.Ident != B.Ident);
  f(C::StatutCours, A.StatutCours != B.StatutCours);
  f(C::ChoixSemaine, !(A.ChoixSemaine == B.ChoixSemaine));
  f(C::DomaineCours, !(A.DomaineCours == B.DomaineCours));
  f(C::DomainePotentiel, !(A.DomainePotentiel == B.DomainePotentiel));
  f(C::Place, A.Place != B.Place);
  f(C::Duree, A.Duree != B.Duree);
  f(C::NumeroLibelle, A.NumeroLibelle != B.NumeroLibelle);
  f(C::Etat, A.Etat != B.Etat);
  f(C::Periode, A.Periode != B.Periode);
  f(C::RaisonEchec, A.RaisonEchec != B.RaisonEchec);
  f(C::ModeRepartition, A.ModeRepartition != B.ModeRepartition);
  f(C::ModeRepartitionReel, A.ModeRepartitionReel != B.ModeRepartitionReel);
  f(C::Parente, A.Parente != B.Parente);
  f(C::IdentifiantCours, A.IdentifiantCours != B.IdentifiantCours);
  f(C::ModaliteDElection, A.ModaliteDElection != B.ModaliteDElection);
  f(C::AvecInterClasse, A.AvecInterClasse != B.AvecInterClasse);
  f(C::InfosCours, !(A.InfosCours == B.InfosCours));
  f(C::DerniereModif, A.DerniereModif.Valeur != B.DerniereModif.Valeur);
  f(C::Fractionnable, A.Fractionnable != B.Fractionnable);
  f(C::NumeroMatiere, A.NumeroMatiere != B.NumeroMatiere);
  f(C::NumeroSite, A.NumeroSite != B.NumeroSite);
  f(C::NumeroPonderation, A.NumeroPonderation != B.NumeroPonderation);
  f(C::NumeroAlternance, A.NumeroAlternance != B.NumeroAlternance);
  f(C::NumeroModalite, A.NumeroModalite != B.NumeroModalite);
  f(C::NumeroCalendrier, A.NumeroCalendrier != B.NumeroCalendrier);
  f(C::CoursFilsVolatiles, A.CoursFilsVolatiles != B.CoursFilsVolatiles);
  f(C::StatusExportationMalVero, A.StatusExportationMalVero != B.StatusExportationMalVero);
  f(C::CoEnseignement, A.CoEnseignement != B.CoEnseignement);
  f(C::PersonnaliseForce, A.PersonnaliseForce != B.PersonnaliseForce);
  f(C::ImpressionMonoBloc, !(A.ImpressionMonoBloc == B.ImpressionMonoBloc));
  f(C::ImpressionSeancesProfs, A.ImpressionSeancesProfs != B.ImpressionSeancesProfs);
  f(C::VerrouJaune, A.VerrouJaune != B.VerrouJaune);
}

}  // namespace tessaron
