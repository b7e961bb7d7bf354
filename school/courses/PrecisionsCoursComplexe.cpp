/*
 * Keeps, for one course, which resources go to which precision group: exclusive to it, classes
 * shared between groups, classes split in two, and the teacher of each room. The constructor reads
 * the course's relations and makes one group per primary teacher, or two for a lone teacher. The
 * default or Preciser methods then fill the groups' sets, and AnalyserRepartissabilite reports
 * what stands in the way of a distribution. Nearly every change ends by marking the relation as
 * phantom (held by nobody) or not, and the analysis relies on that mark. The solutions and
 * generated partitions are separate state, cleared by ResetSolution without touching the
 * precisions.
 */
#include "school/courses/PrecisionsCoursComplexe.h"

#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "database/IndexXi.h"
#include "database/XiObj.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/queries/timetable/RequetesCours.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesRessource.h"

namespace tessaron {

namespace precisions_cours {

TS_RESOURCESTRING(RS_PrecisionPermutation,
                  u"La permutation doit fournir un prof par groupe exactement");
TS_RESOURCESTRING(RS_PrecisionRessourceDeGroupe,
                  u"Une ressource d'un groupe ne peut pas être précisée directement");
TS_RESOURCESTRING(RS_PrecisionIndiceGroupe, u"Indice de groupe de précision %d hors limites");

}  // namespace precisions_cours

UString StrModeRepartition(TypeModeRepartitionCours AMode) {
  switch (AMode) {
    case rModeRepartitionQuelconque:
      return u"aucun/quelconque";
    case rModeRepartitionStd:
      return u"std";
    case rModeRepartitionQuinzaines:
      return u"quinzaines";
    case rModeRepartitionAlternance:
      return u"alternance";
    case rModeRepartitionAlternanceQuinzaines:
      return u"alternance par quinzaines";
    case rModeRepartitionStdPermutable:
      return u"std permutable";
    case rModeRepartitionQuinzainesClasses:
      return u"alternance de classes";
  }
  // Reached only by a value outside the cases above. The switch has no default, so a compiler can
  // still warn when a new mode is added without its text.
  return u"bug?";
}

// Concatenates the names of the flags present, in the table's order and not in bit order. Each
// text carries its own trailing space except the last, so a result without rNonInitialise ends
// with a space, and no flag gives an empty string.
UString StrRepartissabilites(TypeRepartissabilites ARep) {
  struct TNom {
    TypeRepartissabilite Drapeau;
    const char16_t* Texte;
  };
  // The two flags left out have no text.
  static constexpr std::array<TNom, 6> KNoms{
      {{rRessourceSansProf, u"rRessourceSansProf "},
       {rRessourcePlusieursProfs, u"rRessourcePlusieursProfs "},
       {rClasseDedoubleePlusDeDeuxFois, u"rClasseDedoubleePlusDeDeuxFois "},
       {rRessourceMalDivisee, u"rRessourceMalDivisee "},
       {rRessourceSurDomainePartiel, u"rRessourceSurDomainePartiel "},
       {rNonInitialise, u"rNonInitialise"}}};
  UString r;
  for (const TNom& n : KNoms)
    if (ContientRepartissabilite(ARep, n.Drapeau)) r += n.Texte;
  return r;
}

// Tells the caller whether defaults were put in place: false only when the stored precisions
// loaded without error. Only the two exception types below fall back to defaults; any other passes
// through to the caller.
bool ChargerOuDefauts(uint32_t ACours, bool AAvaitPrecisions, const std::function<void()>& ACharger,
                      const std::function<void()>& ADefauts,
                      const std::function<void(const UString&)>& ATracer) {
  if (!AAvaitPrecisions) {
    ADefauts();
    return true;
  }
  UString cause;
  try {
    ACharger();
    return false;
  } catch (const ExceptionPrecisions& e) {
    cause = e.Message();
  } catch (const EExceptionArticleInexistant& e) {
    cause = e.Message();
  }
  // Run after the handlers, so a failure in the defaults themselves is not swallowed. It also has
  // to replace whatever ACharger had filled in before it raised.
  ADefauts();
  if (ATracer) {
    const std::string n = std::to_string(ACours);
    // The digits are plain ASCII, so copying them char by char into the wide string is enough.
    ATracer(u"Précisions stockées du cours " + UString(n.begin(), n.end()) +
            u" illisibles, remplacées par défaut (" + cause + u")");
  }
  return true;
}

// --- TPrecisionsCoursComplexe: creation and access

TPrecisionsCoursComplexe::TPrecisionsCoursComplexe(
    TBaseXiSco* ABAseXi, std::unique_ptr<TypeProfsSecondaires> ARProfsSecondaires,
    const TypeDomaine& ADomaine, const TypeDateEffet& ADateEffet, uint32_t ACoursARepartir)
    : FBAseXi(ABAseXi),
      FDateEffet(ADateEffet),
      FCoursARepartir(ACoursARepartir),
      FRProfsSecondaires(std::move(ARProfsSecondaires)),
      FDomaine(ADomaine) {
  // An unknown course leaves the object without groups. The methods that walk the groups then do
  // nothing, those that take a group index raise, and AnalyserRepartissabilite answers
  // rNonInitialise if the course is still absent.
  TXiCours* tc = FBAseXi->XiCours();
  const TypeCours* LCours = tc->TrouverArticle(FCoursARepartir);
  if (!LCours) return;
  FAvecGroupesVariables = FBAseXi->RequetesGAEV()->EstCoursGAEV(FCoursARepartir, true);
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision}) {
    std::vector<uint32_t> LComposantes;
    FBAseXi->RequetesCoursDeRessource()->RelationsComposantesDesGroupes(FCoursARepartir, g,
                                                                        FDomaine, LComposantes);
    FRComposantesDeGroupes.insert(LComposantes.begin(), LComposantes.end());
  }
  // The primary teachers in the order of the teachers' names.
  std::vector<std::tuple<int32_t, uint32_t>> LProfs;
  TIndexComparaison_* LIndex = FBAseXi->XiProfesseur()->IndexNomPrenom();
  for (uint32_t r : tr->ListerRelationsDuCoursDeGenreSurDomaine(
           FCoursARepartir, TypeGenreRessource::Professeur, FDomaine)) {
    // Secondary teachers never get a group of their own; they are handled as phantoms in the last
    // loop.
    if (EstSecondaire(r)) continue;
    const TypeRelationCoursRessource& x = tr->Article(r);
    // The relation's own subject wins, and the course's is the fallback. The teacher's preferred
    // subject plays no part here, unlike in MatiereParDefautDeRProf.
    FMatiereParRProf[r] = EstSansMatiere(x.NumeroMatiere) ? LCours->NumeroMatiere : x.NumeroMatiere;
    LProfs.emplace_back(LIndex->RangDeNumero(x.NumeroRessource), r);
  }
  // The tuple sorts by name rank, then by relation number, so the group order stays stable when
  // one teacher has two relations. Group indices used everywhere else depend on this order.
  std::sort(LProfs.begin(), LProfs.end());
  for (const auto& LProf : LProfs) {
    const uint32_t r = std::get<1>(LProf);
    auto g = std::make_unique<TGroupeDePrecision>(this);
    g->FRProfPrimaire = r;
    g->FNomGroupePrecise = tr->Article(r).NomGroupe;
    FGroupesDePrecisions.push_back(std::move(g));
  }
  // A lone teacher gets a second group with the same primary relation, so that the classes can be
  // divided between two halves. With one relation 7, groups 0 and 1 both point to 7, and only
  // group 0 takes the relation's group name. AnalyserRepartissabilite requires exactly these two
  // groups.
  if (LProfs.size() == 1) {
    auto g = std::make_unique<TGroupeDePrecision>(this);
    g->FRProfPrimaire = std::get<1>(LProfs.front());
    FGroupesDePrecisions.push_back(std::move(g));
  }
  // Everything starts as phantom until a precision places it, except primary teachers, who already
  // have their group, and relations that are only components of a group, which follow that group.
  for (uint32_t r : tr->ListerRelationsDuCoursSurDomaine(FCoursARepartir, FDomaine)) {
    const TypeGenreRessource g = tr->Article(r).GenreRessource;
    if (g == TypeGenreRessource::Professeur ? EstSecondaire(r) : !EstComposanteSeulement(r))
      Fantome(r);
  }
}

// In standard mode a lone teacher takes everything at once, so only the first of the two groups is
// distributed. The second group is kept, not deleted, and comes back into play when the mode
// changes again.
void TPrecisionsCoursComplexe::AdapterPourMode(TypeModeRepartitionCours AMode) {
  FGroupeUnique = NbProfsPrimaires() == 1 && AMode == rModeRepartitionStd;
}

// The bound for the loops that look at what is really distributed. With one teacher the total is
// 2, but this gives 1 in standard mode; the min keeps it at 0 when there is no group.
int32_t TPrecisionsCoursComplexe::NbGroupesARepartir() const {
  return FGroupeUnique ? std::min<int32_t>(1, NbTotalGroupesDePrecision())
                       : NbTotalGroupesDePrecision();
}

// Gives the first match, so for a lone teacher, whose relation is in both groups, the answer is 0
// and never 1. It is -1 for a relation that is no group's primary teacher.
int32_t TPrecisionsCoursComplexe::IndiceGroupeDeRProf(uint32_t ARProf) const {
  for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i)
    if (FGroupesDePrecisions[i]->FRProfPrimaire == ARProf) return int32_t(i);
  return -1;
}

// 0 means that no subject is recorded for the group's teacher, and a bad index raises. The lookup
// goes by teacher relation, so the subject follows the teacher after DefinirPermutation.
uint32_t TPrecisionsCoursComplexe::MatiereDuGroupe(int32_t AIndice) const {
  const auto i = FMatiereParRProf.find(GetGroupeDePrecision(AIndice).FRProfPrimaire);
  return i == FMatiereParRProf.end() ? 0 : i->second;
}

TGroupeDePrecision& TPrecisionsCoursComplexe::GetGroupeDePrecision(int32_t AIndice) {
  if (AIndice < 0 || AIndice >= NbTotalGroupesDePrecision())
    throw Exception(Format(precisions_cours::RS_PrecisionIndiceGroupe, {AIndice}));
  return *FGroupesDePrecisions[size_t(AIndice)];
}

// Shares the bounds check of the version above. The cast is only there to reach it, and the group
// comes back const.
const TGroupeDePrecision& TPrecisionsCoursComplexe::GetGroupeDePrecision(int32_t AIndice) const {
  return const_cast<TPrecisionsCoursComplexe*>(this)->GetGroupeDePrecision(AIndice);
}

// "No subject" has two stored forms, the number 0 and the base's own empty subject; testing only
// one would let the other pass as a real subject.
bool TPrecisionsCoursComplexe::EstSansMatiere(uint32_t AMatiere) const {
  return AMatiere == 0 || AMatiere == FBAseXi->XiMatiere()->NumeroMatiereVide();
}

// An entry with the value 0 still counts as primary; any other value makes the teacher secondary.
// PreciserRRessource looks at the value itself and accepts only -1.
bool TPrecisionsCoursComplexe::EstSecondaire(uint32_t ARProf) const {
  if (!FRProfsSecondaires) return false;
  const auto i = FRProfsSecondaires->find(ARProf);
  return i != FRProfsSecondaires->end() && i->second != 0;
}

bool TPrecisionsCoursComplexe::Appartient(uint32_t ARelation) const {
  const TypeRelationCoursRessource* x =
      FBAseXi->XiRelationCoursRessource()->TrouverArticle(ARelation);
  return x && x->NumeroCours == FCoursARepartir;
}

// The common gate of the Preciser methods. A relation of another course, or one that no longer
// exists, gives false and is ignored quietly, while a mere component of a group raises, since it
// can only be placed through its group.
bool TPrecisionsCoursComplexe::VerifierPreciser(uint32_t ARelation) const {
  if (!Appartient(ARelation)) return false;
  if (EstComposanteSeulement(ARelation))
    throw ExceptionPrecisions(Charger(precisions_cours::RS_PrecisionRessourceDeGroupe));
  return true;
}

// The class behind a relation: the class itself, or the class a part belongs to. Groups, teachers,
// rooms and missing relations give 0. The imposed partitions are keyed by this number, so a class
// and its parts share one entry.
uint32_t TPrecisionsCoursComplexe::ClasseDeRelation(uint32_t ARelation) const {
  const TypeRelationCoursRessource* x =
      FBAseXi->XiRelationCoursRessource()->TrouverArticle(ARelation);
  if (!x) return 0;
  if (x->GenreRessource == TypeGenreRessource::Classe) return x->NumeroRessource;
  if (x->GenreRessource == TypeGenreRessource::PartieDivision)
    return FBAseXi->XiPartieDeClasse()->GetNumeroClasse(x->NumeroRessource);
  return 0;
}

std::vector<uint32_t> TPrecisionsCoursComplexe::GetRelations(TypeGenreRessource AGenre,
                                                             uint32_t ANumero) const {
  return FBAseXi->XiRelationCoursRessource()->ListerRelationsDuCoursEtRessource(FCoursARepartir,
                                                                                AGenre, ANumero);
}

// Recomputes the mark from the three sets after a removal. Only the distributed groups count: with
// a lone teacher in standard mode, a relation held by group 1 alone becomes phantom again. Call it
// after the sets are changed, not before.
void TPrecisionsCoursComplexe::ReexaminerFantome(uint32_t ARelation) {
  for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
    const TGroupeDePrecision& g = *FGroupesDePrecisions[size_t(i)];
    if (g.FRRessourcesExclusives.count(ARelation) || g.FRClassesAPartager.count(ARelation) ||
        g.FRClassesADedoubler.count(ARelation)) {
      NonFantome(ARelation);
      return;
    }
  }
  Fantome(ARelation);
}

void TPrecisionsCoursComplexe::Trace(const UString& ALigne) const {
  if (FTrace.Ecrire) FTrace.Ecrire(ALigne);
}

// --- Defaults

void TPrecisionsCoursComplexe::EffacerPourDefauts() {
  FRProfParRSalle.clear();
  FRRessourcesFantomes.clear();
  FPartitionsImposees.clear();
  FPartitionsAGenerer.clear();
  FMatiereParRProf.clear();
  for (auto& g : FGroupesDePrecisions) g->Vider();
}

// Looks in turn at the relation, the teacher's preferred subject and the course, and takes the
// first real subject. The course's is returned as it stands, so the result can still be an empty
// subject, or 0 if the course is gone.
uint32_t TPrecisionsCoursComplexe::MatiereParDefautDeRProf(uint32_t ARProf) const {
  const TypeRelationCoursRessource& x = FBAseXi->XiRelationCoursRessource()->Article(ARProf);
  if (!EstSansMatiere(x.NumeroMatiere)) return x.NumeroMatiere;
  if (const TypeProfesseur* p = FBAseXi->XiProfesseur()->TrouverArticle(x.NumeroRessource))
    if (!EstSansMatiere(p->NumeroMatierePref)) return p->NumeroMatierePref;
  const TypeCours* c = FBAseXi->XiCours()->TrouverArticle(FCoursARepartir);
  return c ? c->NumeroMatiere : 0;
}

// Discards all precisions and proposes a starting point. One teacher with two classes gets one
// class per group; two teachers with one class split it; in any other case every class is shared
// by all the groups. Both special cases require that the course has no part and no group.
void TPrecisionsCoursComplexe::AffecterPrecisionsParDefaut() {
  EffacerPourDefauts();
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  auto Relations = [&](TypeGenreRessource g) {
    return tr->ListerRelationsDuCoursDeGenreSurDomaine(FCoursARepartir, g, FDomaine);
  };
  // These counts take in every relation over the domain, secondary teachers included, so one
  // primary and one secondary teacher with one class also fall in the second case.
  const size_t LProfs = Relations(TypeGenreRessource::Professeur).size();
  const size_t LClasses = Relations(TypeGenreRessource::Classe).size();
  const bool LSansPartiesNiGroupes = Relations(TypeGenreRessource::PartieDivision).empty() &&
                                     Relations(TypeGenreRessource::Groupe).empty();
  const bool LUnProfDeuxClasses = LProfs == 1 && LClasses == 2 && LSansPartiesNiGroupes;
  const bool LDeuxProfsUneClasse = LProfs == 2 && LClasses == 1 && LSansPartiesNiGroupes;
  for (TypeGenreRessource LGenre :
       {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
        TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle}) {
    size_t j = 0;
    for (uint32_t r : Relations(LGenre)) {
      if (EstComposanteSeulement(r)) continue;
      switch (LGenre) {
        case TypeGenreRessource::Professeur:
          if (EstSecondaire(r))
            Fantome(r);
          else
            FMatiereParRProf[r] = MatiereParDefautDeRProf(r);
          break;
        case TypeGenreRessource::Classe:
          for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i) {
            TGroupeDePrecision& g = *FGroupesDePrecisions[i];
            if (LUnProfDeuxClasses) {
              // j is the rank of the class among those kept: class 0 goes to group 0 and class 1
              // to group 1, which leaves each half with its own class.
              if (j % 2 == i) g.FRRessourcesExclusives.insert(r);
            } else if (LDeuxProfsUneClasse) {
              g.FRClassesADedoubler.insert(r);
            } else {
              g.FRClassesAPartager.insert(r);
            }
          }
          break;
        case TypeGenreRessource::Salle:
          // No default teacher is chosen for a room; it waits for PreciserRProfDeRSalle.
          Fantome(r);
          break;
        case TypeGenreRessource::Groupe:
        case TypeGenreRessource::PartieDivision:
          // Put in every group, since nothing here tells which teacher should have it. With
          // several teachers and such a resource, AnalyserRepartissabilite then reports
          // rRessourcePlusieursProfs until the choice is made.
          for (auto& g : FGroupesDePrecisions) g->FRRessourcesExclusives.insert(r);
          break;
      }
      ++j;
    }
  }
}

// The starting point for alternating classes: resources are dealt in turn to the first two groups
// as exclusive, and nothing is shared or split. Rooms stay phantom, and so does everything else
// when the course has no group.
void TPrecisionsCoursComplexe::AffecterPrecisionsQuinzainesClasses() {
  EffacerPourDefauts();
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  for (TypeGenreRessource LGenre :
       {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
        TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle}) {
    size_t k = 0;
    for (uint32_t r :
         tr->ListerRelationsDuCoursDeGenreSurDomaine(FCoursARepartir, LGenre, FDomaine)) {
      if (EstComposanteSeulement(r)) continue;
      if (LGenre == TypeGenreRessource::Professeur) {
        if (EstSecondaire(r))
          Fantome(r);
        else
          FMatiereParRProf[r] = MatiereParDefautDeRProf(r);
      } else if (LGenre == TypeGenreRessource::Salle || FGroupesDePrecisions.empty()) {
        Fantome(r);
      } else {
        // k restarts for each genre and counts only what is dealt, so classes 0, 1, 2 go to groups
        // 0, 1, 0. Groups from index 2 on receive nothing.
        FGroupesDePrecisions[(k % 2) % FGroupesDePrecisions.size()]->FRRessourcesExclusives.insert(
            r);
        ++k;
      }
    }
  }
}

// --- Analysis

TypeRepartissabilites TPrecisionsCoursComplexe::AnalyserRepartissabilite() {
  const TypeCours* c = FBAseXi->XiCours()->TrouverArticle(FCoursARepartir);
  if (!c) return BitRepartissabilite(rNonInitialise);
  const int32_t N = NbProfsPrimaires(), G = NbTotalGroupesDePrecision();
  // The groups must match the teachers: one each when there are several, two for a lone one. Any
  // other shape makes the checks below meaningless, so rNonInitialise is returned alone.
  if ((N > 1 && G != N) || (N == 1 && G != 2)) return BitRepartissabilite(rNonInitialise);
  TypeRepartissabilites r = 0;
  auto Ajouter = [&r](TypeRepartissabilite f) { r |= BitRepartissabilite(f); };
  const TypeDomaine LSemaines = FDomaine * c->DomainePotentiel;
  if (!LSemaines.EstVide() &&
      FBAseXi->RequetesCours()->ADesSemainesPartielles(FCoursARepartir, LSemaines, true))
    Ajouter(rRessourceSurDomainePartiel);
  // Counts the groups that hold a relation in the given set. All groups are counted, including the
  // second one of a lone teacher in standard mode.
  auto Compter = [this](std::set<uint32_t> TGroupeDePrecision::*AEnsemble, uint32_t ARelation) {
    int32_t n = 0;
    for (const auto& g : FGroupesDePrecisions) n += int32_t(((*g).*AEnsemble).count(ARelation));
    return n;
  };
  TRequetesGAEV* LGAEV = FBAseXi->RequetesGAEV();
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  for (const auto& g : FGroupesDePrecisions) {
    for (uint32_t x : g->FRRessourcesExclusives) {
      // Skipped for a lone teacher, whose two groups may both hold the resource because they lead
      // to the same person.
      if (N > 1 && Compter(&TGroupeDePrecision::FRRessourcesExclusives, x) > 1)
        Ajouter(rRessourcePlusieursProfs);
      const TypeRelationCoursRessource* a = tr->TrouverArticle(x);
      if (!a) continue;
      if (a->GenreRessource == TypeGenreRessource::Classe && FAvecGroupesVariables)
        Ajouter(rIncompatibiliteGAEV);
      // A part must be of the same kind as the course: a GAEV part in an ordinary course is
      // refused just like an ordinary part in a GAEV course. A whole class is refused only in a
      // GAEV course.
      if (a->GenreRessource == TypeGenreRessource::PartieDivision &&
          LGAEV->EstRessourceGAEV(TypeGenreRessource::PartieDivision, a->NumeroRessource) !=
              FAvecGroupesVariables)
        Ajouter(rIncompatibiliteGAEV);
    }
    if (FAvecGroupesVariables && !g->FRClassesADedoubler.empty()) Ajouter(rIncompatibiliteGAEV);
    // A class must be handled in one way only. Shared in group 0 and exclusive in group 1 is a bad
    // division, and so is split together with shared or exclusive, tested below.
    for (uint32_t x : g->FRClassesAPartager)
      if (Compter(&TGroupeDePrecision::FRRessourcesExclusives, x) > 0)
        Ajouter(rRessourceMalDivisee);
    std::set<int64_t> LDedoublements;
    for (uint32_t x : g->FRClassesADedoubler) {
      if (Compter(&TGroupeDePrecision::FRRessourcesExclusives, x) > 0 ||
          Compter(&TGroupeDePrecision::FRClassesAPartager, x) > 0)
        Ajouter(rRessourceMalDivisee);
      if (Compter(&TGroupeDePrecision::FRClassesADedoubler, x) > 2)
        Ajouter(rClasseDedoubleePlusDeDeuxFois);
      // Absence is read as -1, so a class without an imposed split and one set to -1 agree. Only a
      // -1 beside a -2 in the same group makes two values and raises the flag.
      LDedoublements.insert(GetPartitionImposeeDedoublement(x, false));
    }
    if (LDedoublements.size() > 1) Ajouter(rDedoublementsDifferentsDansMemeGroupe);
  }
  if (!FRRessourcesFantomes.empty()) Ajouter(rRessourceSansProf);
  return r;
}

// --- Removing precisions

void TPrecisionsCoursComplexe::EnleverToutesPrecisions(uint32_t ARRessource) {
  for (auto& g : FGroupesDePrecisions) {
    g->FRRessourcesExclusives.erase(ARRessource);
    g->FRClassesAPartager.erase(ARRessource);
    g->FRClassesADedoubler.erase(ARRessource);
  }
  FRProfParRSalle.erase(ARRessource);
  Fantome(ARRessource);
}

// Withdraws the parts linked to this one from the exclusive sets of the other groups; the shared
// and split sets are not touched. Since no group has a negative index, passing -1 would spare
// none. For a relation that is not a part, the list is empty and nothing happens.
void TPrecisionsCoursComplexe::EnleverToutesPrecisionsPartiesLieesSaufPourGroupe(
    uint32_t ARRessource, int32_t AIndiceGroupePrecisionANePasModifier) {
  const uint32_t LRelations[] = {ARRessource};
  for (uint32_t r : RelationsCoursRessourcesLiees(FBAseXi, FDateEffet, LRelations)) {
    for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i)
      if (int32_t(i) != AIndiceGroupePrecisionANePasModifier)
        FGroupesDePrecisions[i]->FRRessourcesExclusives.erase(r);
    ReexaminerFantome(r);
  }
}

namespace {

// Removes from ADe every relation not in AAGarder; the removed ones.
std::vector<uint32_t> PrecisionsEnleverSauf(std::set<uint32_t>& ADe,
                                            const std::set<uint32_t>& AAGarder) {
  std::vector<uint32_t> r;
  for (auto i = ADe.begin(); i != ADe.end();) {
    if (AAGarder.count(*i)) {
      ++i;
      continue;
    }
    r.push_back(*i);
    // erase gives the next valid iterator; advancing the erased one would be undefined.
    i = ADe.erase(i);
  }
  return r;
}

}  // namespace

// A removed relation is not phantom at once: another distributed group may still hold it, which
// ReexaminerFantome checks. The two methods below work the same way on their own sets.
void TPrecisionsCoursComplexe::EnleverRRessourcesExclusivesSauf(
    int32_t AIndice, const std::set<uint32_t>& AAGarder) {
  for (uint32_t r :
       PrecisionsEnleverSauf(GetGroupeDePrecision(AIndice).FRRessourcesExclusives, AAGarder))
    ReexaminerFantome(r);
}

void TPrecisionsCoursComplexe::EnleverRClassesAPartagerSauf(int32_t AIndice,
                                                            const std::set<uint32_t>& AAGarder) {
  for (uint32_t r :
       PrecisionsEnleverSauf(GetGroupeDePrecision(AIndice).FRClassesAPartager, AAGarder))
    ReexaminerFantome(r);
}

void TPrecisionsCoursComplexe::EnleverRClassesADedoublerSauf(int32_t AIndice,
                                                             const std::set<uint32_t>& AAGarder) {
  for (uint32_t r :
       PrecisionsEnleverSauf(GetGroupeDePrecision(AIndice).FRClassesADedoubler, AAGarder))
    ReexaminerFantome(r);
}

void TPrecisionsCoursComplexe::EnleverRSallesDeRProfSauf(uint32_t ARProfPrimaire,
                                                         const std::set<uint32_t>& AAGarder) {
  // Collected first, because erasing from the map inside the loop over it would invalidate the
  // iterator in use.
  std::vector<uint32_t> LEnlevees;
  for (const auto& [s, p] : FRProfParRSalle)
    if (p == ARProfPrimaire && !AAGarder.count(s)) LEnlevees.push_back(s);
  for (uint32_t s : LEnlevees) {
    FRProfParRSalle.erase(s);
    ReexaminerFantome(s);
  }
}

// --- Resolutions sought

std::vector<int32_t> TPrecisionsCoursComplexe::IndicesRepartis(
    const std::set<uint32_t> TGroupeDePrecision::*AEnsemble, uint32_t ARClasse) const {
  std::vector<int32_t> r;
  for (int32_t i = 0; i < NbGroupesARepartir(); ++i)
    if (((*FGroupesDePrecisions[size_t(i)]).*AEnsemble).count(ARClasse)) r.push_back(i);
  return r;
}

namespace {

// The classes of the distributed groups' sets; with APartiellement those
// resolved by some group but not by every one that holds them, otherwise
// those resolved by none.
std::set<uint32_t> PrecisionsNonResolues(const TPrecisionsCoursComplexe& P,
                                         const std::set<uint32_t> TGroupeDePrecision::*AEnsemble,
                                         const TypeSolutionClasses TGroupeDePrecision::*ASolution,
                                         bool APartiellement) {
  // The union over the groups removes duplicates, so each class is judged once, and each has at
  // least one holder. For a class held by groups 0 and 1: solved in neither, it is unresolved;
  // solved in one (1 of 2), it is partially resolved; solved in both, it is in neither result.
  std::set<uint32_t> LClasses;
  for (int32_t i = 0; i < P.NbGroupesARepartir(); ++i) {
    const std::set<uint32_t>& e = P.GetGroupeDePrecision(i).*AEnsemble;
    LClasses.insert(e.begin(), e.end());
  }
  std::set<uint32_t> r;
  for (uint32_t c : LClasses) {
    int32_t LTenants = 0, LResolus = 0;
    for (int32_t i = 0; i < P.NbGroupesARepartir(); ++i) {
      const TGroupeDePrecision& g = P.GetGroupeDePrecision(i);
      if (!(g.*AEnsemble).count(c)) continue;
      ++LTenants;
      if ((g.*ASolution).count(c)) ++LResolus;
    }
    if (APartiellement ? LResolus > 0 && LResolus < LTenants : LResolus == 0) r.insert(c);
  }
  return r;
}

}  // namespace

std::set<uint32_t> TPrecisionsCoursComplexe::ChercherRClassesAPartagerNonResolues() const {
  return PrecisionsNonResolues(*this, &TGroupeDePrecision::FRClassesAPartager,
                               &TGroupeDePrecision::FSolutionPartage, false);
}

std::set<uint32_t> TPrecisionsCoursComplexe::ChercherRClassesADedoublerNonResolues() const {
  return PrecisionsNonResolues(*this, &TGroupeDePrecision::FRClassesADedoubler,
                               &TGroupeDePrecision::FSolutionDedoublement, false);
}

std::set<uint32_t> TPrecisionsCoursComplexe::ChercherRClassesAPartagerPartiellementResolues()
    const {
  return PrecisionsNonResolues(*this, &TGroupeDePrecision::FRClassesAPartager,
                               &TGroupeDePrecision::FSolutionPartage, true);
}

std::set<uint32_t> TPrecisionsCoursComplexe::ChercherRClassesADedoublerPartiellementResolues()
    const {
  return PrecisionsNonResolues(*this, &TGroupeDePrecision::FRClassesADedoubler,
                               &TGroupeDePrecision::FSolutionDedoublement, true);
}

// --- Precising

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(
    uint32_t ARClasse, std::span<const int32_t> AIndicesGroupesPrecision) {
  if (!VerifierPreciser(ARClasse)) return;
  // Called only for its bounds check: a bad index raises here, before the old precisions are
  // erased, so a failed call leaves the object unchanged.
  for (int32_t i : AIndicesGroupesPrecision) GetGroupeDePrecision(i);
  EnleverToutesPrecisions(ARClasse);
  for (int32_t i : AIndicesGroupesPrecision)
    GetGroupeDePrecision(i).FRClassesAPartager.insert(ARClasse);
  // With an empty list the call amounts to a removal, and the class stays phantom.
  if (!AIndicesGroupesPrecision.empty()) NonFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseAPartager(uint32_t ARClasse,
                                                        int32_t AIndiceGroupePrecision,
                                                        bool AYEst) {
  if (!VerifierPreciser(ARClasse)) return;
  TGroupeDePrecision& LGroupe = GetGroupeDePrecision(AIndiceGroupePrecision);
  if (AYEst) {
    // Exclusive, shared and split exclude one another over the whole course, so the other two
    // kinds are cleared in every group. The shares already held by other groups stay, which lets a
    // caller tick the groups one by one.
    for (auto& g : FGroupesDePrecisions) {
      g->FRRessourcesExclusives.erase(ARClasse);
      g->FRClassesADedoubler.erase(ARClasse);
    }
    LGroupe.FRClassesAPartager.insert(ARClasse);
  } else {
    LGroupe.FRClassesAPartager.erase(ARClasse);
  }
  ReexaminerFantome(ARClasse);
}

// Replaces the whole list of groups that split the class, with the same check before erasing as
// for sharing. The partition imposed on the class is left as it is, unlike in the single-group
// version below.
void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(
    uint32_t ARClasse, std::span<const int32_t> AIndicesGroupesPrecision) {
  if (!VerifierPreciser(ARClasse)) return;
  for (int32_t i : AIndicesGroupesPrecision) GetGroupeDePrecision(i);
  EnleverToutesPrecisions(ARClasse);
  for (int32_t i : AIndicesGroupesPrecision)
    GetGroupeDePrecision(i).FRClassesADedoubler.insert(ARClasse);
  if (!AIndicesGroupesPrecision.empty()) NonFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserRClasseADedoubler(uint32_t ARClasse,
                                                         int32_t AIndiceGroupePrecision,
                                                         bool AYEst) {
  if (!VerifierPreciser(ARClasse)) return;
  TGroupeDePrecision& LGroupe = GetGroupeDePrecision(AIndiceGroupePrecision);
  if (AYEst) {
    for (auto& g : FGroupesDePrecisions) {
      g->FRRessourcesExclusives.erase(ARClasse);
      g->FRClassesAPartager.erase(ARClasse);
    }
    LGroupe.FRClassesADedoubler.insert(ARClasse);
    // Replaces any partition imposed earlier for sharing: if the class had 12,
    // GetPartitionImposeePartage now gives 0. Taking the class out of a group does not bring the
    // old value back.
    SetPartitionImposeeDeClasse(ClasseDeRelation(ARClasse), -1);
  } else {
    LGroupe.FRClassesADedoubler.erase(ARClasse);
  }
  ReexaminerFantome(ARClasse);
}

void TPrecisionsCoursComplexe::PreciserNomGroupe(int32_t AIndiceGroupePrecision,
                                                 const UString& ANom) {
  GetGroupeDePrecision(AIndiceGroupePrecision).FNomGroupePrecise = ANom;
}

void TPrecisionsCoursComplexe::PreciserRRessource(uint32_t ARRessource,
                                                  int32_t AIndiceGroupePrecision,
                                                  TypeOperationPrecisionExclusive AOp) {
  // pOldPrecSaufSalle neither raises for a component nor stops at a relation that has left the
  // course, so that an outdated number can still be erased from the group.
  const bool LAppartient =
      AOp == pOldPrecSaufSalle ? Appartient(ARRessource) : VerifierPreciser(ARRessource);
  if (!LAppartient && AOp != pOldPrecSaufSalle) return;
  if (LAppartient && FBAseXi->XiRelationCoursRessource()->Article(ARRessource).GenreRessource ==
                         TypeGenreRessource::Professeur) {
    // Of the teachers, only a secondary one with the value -1 can be placed in a group; the others
    // are ignored. The default iterator merely fills the branch without a map and is never
    // compared, as the next test stops first.
    const auto i = FRProfsSecondaires ? FRProfsSecondaires->find(ARRessource)
                                      : TypeProfsSecondaires::iterator();
    if (!FRProfsSecondaires || i == FRProfsSecondaires->end() || i->second != -1) return;
  }
  TGroupeDePrecision& LGroupe = GetGroupeDePrecision(AIndiceGroupePrecision);
  switch (AOp) {
    case pAjouterExclusive:
      // The order counts: the removal marks the relation phantom and empties its sets, linked
      // parts then leave the other groups, and only after that is it inserted and the mark lifted.
      // Inserting earlier would lose it at once.
      EnleverToutesPrecisions(ARRessource);
      EnleverToutesPrecisionsPartiesLieesSaufPourGroupe(ARRessource, AIndiceGroupePrecision);
      LGroupe.FRRessourcesExclusives.insert(ARRessource);
      NonFantome(ARRessource);
      break;
    // Adds without withdrawing anything, so the relation can end up in several groups or kinds.
    // AnalyserRepartissabilite is what reveals such overlaps.
    case pAjouterSansRendreCoherent:
      LGroupe.FRRessourcesExclusives.insert(ARRessource);
      NonFantome(ARRessource);
      break;
    case pSupprimer:
    case pOldPrecSaufSalle:
      LGroupe.FRRessourcesExclusives.erase(ARRessource);
      // An outdated relation is not examined, since that would mark as phantom something that does
      // not belong to the course.
      if (LAppartient) ReexaminerFantome(ARRessource);
      break;
  }
}

// A room has at most one teacher, held in FRProfParRSalle and not in the groups. ARProf 0
// withdraws the teacher and leaves the room phantom.
void TPrecisionsCoursComplexe::PreciserRProfDeRSalle(uint32_t ARSalle, uint32_t ARProf) {
  if (!VerifierPreciser(ARSalle)) return;
  EnleverToutesPrecisions(ARSalle);
  if (ARProf == 0) return;
  FRProfParRSalle[ARSalle] = ARProf;
  NonFantome(ARSalle);
}

void TPrecisionsCoursComplexe::ResetSolution() {
  FPartitionsAGenerer.clear();
  for (auto& g : FGroupesDePrecisions) g->ViderSolution();
}

void TPrecisionsCoursComplexe::RendreExclusivesLesClassesMonoPartagees() {
  // Copied before the loop below, because PreciserRRessource erases from the very sets being read.
  std::set<uint32_t> LClasses;
  for (int32_t i = 0; i < NbGroupesARepartir(); ++i) {
    const std::set<uint32_t>& e = FGroupesDePrecisions[size_t(i)]->FRClassesAPartager;
    LClasses.insert(e.begin(), e.end());
  }
  for (uint32_t c : LClasses) {
    const std::vector<int32_t> LGroupes =
        IndicesRepartis(&TGroupeDePrecision::FRClassesAPartager, c);
    // A share held by one distributed group is no share. For a lone teacher in standard mode, a
    // class shared by groups 0 and 1 counts for group 0 alone, becomes exclusive to it and is
    // removed from group 1 as well.
    if (LGroupes.size() == 1) PreciserRRessource(c, LGroupes.front(), pAjouterExclusive);
  }
}

// Reassigns the teachers to the groups in index order, while each group keeps its resources and
// name. Two groups holding 7 and 9 given {9, 7} swap teachers. A lone teacher's course needs two
// entries, one per group.
void TPrecisionsCoursComplexe::DefinirPermutation(std::span<const uint32_t> ARelationsProfs) {
  if (ARelationsProfs.size() != FGroupesDePrecisions.size())
    throw ExceptionPrecisions(Charger(precisions_cours::RS_PrecisionPermutation));
  for (size_t i = 0; i < ARelationsProfs.size(); ++i)
    FGroupesDePrecisions[i]->FRProfPrimaire = ARelationsProfs[i];
}

// One map serves both uses: a positive value is a partition number imposed for sharing, and -1 or
// -2 is a split setting. Here the negative ones read as 0, meaning nothing imposed.
uint32_t TPrecisionsCoursComplexe::GetPartitionImposeePartage(uint32_t ARClasse) const {
  const auto i = FPartitionsImposees.find(ClasseDeRelation(ARClasse));
  if (i == FPartitionsImposees.end() || i->second <= 0) return 0;
  return uint32_t(i->second);
}

// A positive value belongs to sharing and is treated as absent. A0PourAbsence lets the caller tell
// absence (0) from an explicit -1; without it both give -1.
int64_t TPrecisionsCoursComplexe::GetPartitionImposeeDedoublement(uint32_t ARClasse,
                                                                  bool A0PourAbsence) const {
  const auto i = FPartitionsImposees.find(ClasseDeRelation(ARClasse));
  if (i != FPartitionsImposees.end() && (i->second == -1 || i->second == -2)) return i->second;
  return A0PourAbsence ? 0 : -1;
}

// 0 removes the entry instead of storing it, so a value stored here is always a real choice.
void TPrecisionsCoursComplexe::SetPartitionImposeeDeClasse(uint32_t AClasse, int64_t APartition) {
  if (APartition == 0)
    FPartitionsImposees.erase(AClasse);
  else
    FPartitionsImposees[AClasse] = APartition;
}

// For each part among ARelations, finds the relations of the same course that carry a part linked
// to it at the given date. Other genres and missing relations are skipped. The result can hold
// duplicates when two inputs share a linked part.
std::vector<uint32_t> TPrecisionsCoursComplexe::RelationsCoursRessourcesLiees(
    TBaseXiSco* ABaseXiSco, const TypeDateEffet& ADateEffet, std::span<const uint32_t> ARelations) {
  TXiRelationCoursRessource* tr = ABaseXiSco->XiRelationCoursRessource();
  std::vector<uint32_t> r;
  for (uint32_t n : ARelations) {
    const TypeRelationCoursRessource* x = tr->TrouverArticle(n);
    if (!x || x->GenreRessource != TypeGenreRessource::PartieDivision) continue;
    TypeEnsembleCardinal LParties;
    ABaseXiSco->RequetesRessource()->PartiesLiees(ADateEffet, x->NumeroRessource, LParties);
    for (uint32_t p : LParties)
      for (uint32_t l : tr->ListerRelationsDuCoursEtRessource(
               x->NumeroCours, TypeGenreRessource::PartieDivision, p))
        r.push_back(l);
  }
  return r;
}

}  // namespace tessaron
