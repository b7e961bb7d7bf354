// The precisions of a complex course read from the precision table and
// written back through the precision service and the resource service.
#include <map>
#include <string>

#include "database/ServiceBaseXi.h"
#include "database/XiObj.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/courses/PrecisionsCoursComplexe.h"
#include "school/interfaces/timetable/ServiceSco_RessourceCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_SaisiePrecision.h"
#include "school/queries/timetable/RequetesGAEV.h"
#include "school/queries/timetable/RequetesSaisiePrecision.h"

namespace tessaron {

namespace precisions_stockage {

TS_RESOURCESTRING(RS_PrecisionProfPlusDe2Groupes,
                  u"Une relation prof apparaît dans plus de 2 groupes de précision");
TS_RESOURCESTRING(RS_PrecisionErreurLecture, u"Erreur lecture saisie précision");
TS_RESOURCESTRING(RS_PrecisionPrimaireNiProfNiSalle, u"Saisie précision primaire ni prof ni salle");
TS_RESOURCESTRING(RS_PrecisionFormeInconnue, u"FormatPrecision inconnu pour SaisiePrecision");
TS_RESOURCESTRING(RS_PrecisionsIncoherentes,
                  u"Précisions chargées pour cours %u incohérentes (%s)");

// Both the listing of stored entries and the writing of new ones use this one domain, so what a
// save writes is looked up with the same value at the next load.
TypeDomaine StockageToutesSemaines() {
  return TypeDomaine::DepuisValeur(TypeDomaine::Masque);
}

// Compares the fields that Ecrire fills, plus the alternation and the weighting, which there keep
// their default values. One difference is enough for the stored entry to be rewritten, so a field
// added to the entry must be added here too or its change would go unsaved.
bool StockageMemePrecision(const TypeSaisiePrecision& A, const TypeSaisiePrecision& B) {
  return A.NumeroRelationCoursRessource == B.NumeroRelationCoursRessource &&
         A.IndiceGroupePrecision == B.IndiceGroupePrecision &&
         A.DomainePrecise == B.DomainePrecise && A.FormePrecision == B.FormePrecision &&
         A.NumeroPartitionImposee == B.NumeroPartitionImposee &&
         A.PartitionPredefinie == B.PartitionPredefinie &&
         A.NumeroMatierePrecisee == B.NumeroMatierePrecisee &&
         A.NumeroAlternancePrecisee == B.NumeroAlternancePrecisee &&
         A.NumeroPonderationPrecisee == B.NumeroPonderationPrecisee &&
         A.NomGroupePrecise == B.NomGroupePrecise;
}

}  // namespace precisions_stockage

// --- Loading

bool TPrecisionsCoursComplexe::ChargerPrecisions(bool AAvecGroupesVariables) {
  using namespace precisions_stockage;
  // Kept for the save, which hands this flag back through AGAEV when the precisions are not the
  // default ones.
  FAvecGroupesVariables = AAvecGroupesVariables;
  const std::vector<uint32_t> LStockees =
      FBAseXi->RequetesSaisiePrecision()->ListerPrecisionsDuCours(FCoursARepartir,
                                                                  StockageToutesSemaines());
  // The helper learns whether entries are stored and receives both ways of filling the groups. A
  // true result returns at once and skips the coherence check below, which concerns loaded entries
  // only.
  const bool LDefauts = ChargerOuDefauts(
      FCoursARepartir, !LStockees.empty(), [&] { ChargerStockees(LStockees); },
      [this] { AffecterPrecisionsParDefaut(); }, [this](const UString& ALigne) { Trace(ALigne); });
  if (LDefauts) return true;
  const TypeRepartissabilites LRep = AnalyserRepartissabilite();
  // The rRessourceSansProf bit alone is tolerated. Any other bit is only traced, and only when
  // tracing is on: the loaded precisions stay in place and the result is still false.
  if ((LRep & ~BitRepartissabilite(rRessourceSansProf)) != 0 && FTrace.Active && FTrace.Active())
    Trace(Format(RS_PrecisionsIncoherentes, {FCoursARepartir, StrRepartissabilites(LRep)}));
  return false;
}

// Works in two passes: it first maps each stored group index to a group in memory through the
// group's primary teacher relation, then empties the mapped groups and replays the entries into
// them. An exception in the second pass leaves the groups partly filled.
void TPrecisionsCoursComplexe::ChargerStockees(const std::vector<uint32_t>& APrecisions) {
  using namespace precisions_stockage;
  // Stored group index to group (-1: none).
  std::map<int32_t, int32_t> LGroupes;
  for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i) {
    const std::vector<int32_t> LIndices = FBAseXi->RequetesSaisiePrecision()->ListerIndicesGroupes(
        FGroupesDePrecisions[i]->FRProfPrimaire);
    // Raised before any group is emptied, so the groups are still as they were.
    if (LIndices.size() > 2) throw ExceptionPrecisions(Charger(RS_PrecisionProfPlusDe2Groupes));
    if (LIndices.size() == 1) {
      // The stored index need not be the group's position: if the teacher of group 1 is stored
      // under index 0, entries of index 0 go to group 1.
      LGroupes[LIndices.front()] = int32_t(i);
    } else if (LIndices.size() == 2) {
      // A single primary teacher leads both groups, so indices 0 and 1 go to groups 0 and 1 and
      // the search ends. With one group in memory, index 1 maps to -1 and its entries are skipped.
      if (NbProfsPrimaires() < 2) {
        LGroupes[0] = 0;
        LGroupes[1] = FGroupesDePrecisions.size() > 1 ? 1 : -1;
        break;
      }
      // With several primary teachers, a teacher found under two indices keeps index 0 for this
      // group; index 1 is dropped unless a later group claims it.
      LGroupes[0] = int32_t(i);
      LGroupes[1] = -1;
    }
  }
  // Emptying waits for the complete map, so a group without a stored index keeps its content, and
  // it comes before the replay, which only adds.
  for (const auto& [LIndice, g] : LGroupes)
    if (g >= 0) FGroupesDePrecisions[size_t(g)]->Vider();

  TXiSaisiePrecision* ts = FBAseXi->XiSaisiePrecision();
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  for (uint32_t n : APrecisions) {
    TypeSaisiePrecision p;
    ts->LireExistant(n, p);
    const auto i = LGroupes.find(p.IndiceGroupePrecision);
    // Entries of an unmapped or dropped index are ignored here. They remain stored until a save,
    // which deletes those it does not write again.
    if (i == LGroupes.end() || i->second < 0) continue;
    const int32_t G = i->second;
    // Read after Vider, so the loading relies on Vider leaving the primary teacher relation in
    // place.
    const uint32_t P = FGroupesDePrecisions[size_t(G)]->FRProfPrimaire;
    const uint32_t r = p.NumeroRelationCoursRessource;
    TypeRelationCoursRessource x;
    tr->LireExistant(r, x);
    switch (p.FormePrecision) {
      // This form covers two cases: a teacher entry adds nothing and must match the group's own
      // teacher, while a room entry ties the room to that teacher.
      case fpRessourcePrimaire:
        if (x.GenreRessource == TypeGenreRessource::Professeur) {
          if (r != P) throw ExceptionPrecisions(Charger(RS_PrecisionErreurLecture));
        } else if (x.GenreRessource == TypeGenreRessource::Salle) {
          PreciserRProfDeRSalle(r, P);
        } else {
          throw ExceptionPrecisions(Charger(RS_PrecisionPrimaireNiProfNiSalle));
        }
        break;
      case fpRessourceExclusive:
        PreciserRRessource(r, G, pAjouterSansRendreCoherent);
        break;
      case fpClasseAPartager:
        PreciserRClasseAPartager(r, G, true);
        // A partition that no longer exists is passed over, and the class stays shared without an
        // imposed one.
        if (p.NumeroPartitionImposee &&
            FBAseXi->XiPartition()->ArticleExiste(p.NumeroPartitionImposee))
          SetPartitionImposeeDeClasse(ClasseDeRelation(r), p.NumeroPartitionImposee);
        break;
      case fpClassePartiePredefinie:
        PreciserRClasseADedoubler(r, G, true);
        // The stored value 2 stands for -2 in memory; the save makes the reverse conversion and
        // stores 1 for anything else.
        if (p.PartitionPredefinie == 2) SetPartitionImposeeDeClasse(ClasseDeRelation(r), -2);
        break;
      default:
        throw ExceptionPrecisions(Charger(RS_PrecisionFormeInconnue));
    }
  }
}

// --- Saving

namespace precisions_stockage {

// The precision entries of the course written one by one: an entry equal to
// the stored one of its relation and group is left alone, another stored
// one is changed, a missing one created. The entries written are kept.
class TEcritureSaisies {
 public:
  explicit TEcritureSaisies(TBaseXiSco* ABase)
      : FBase(ABase),
        FTable(ABase->XiSaisiePrecision()),
        FSansMatiere(ABase->XiMatiere()->NumeroMatiereVide()) {}

  void Ecrire(uint32_t ARelation, int32_t AIndice, TypeFormePrecision AForme, uint32_t APartition,
              int32_t APredefinie, uint32_t AMatiere, const UString& ANom) {
    TypeSaisiePrecision p;
    // Defaults come first so that the fields not passed as parameters have a defined value for the
    // comparison and the write.
    FTable->ValeursParDefaut(p);
    p.NumeroRelationCoursRessource = ARelation;
    p.IndiceGroupePrecision = AIndice;
    p.DomainePrecise = StockageToutesSemaines();
    p.FormePrecision = AForme;
    p.NumeroPartitionImposee = APartition;
    p.PartitionPredefinie = APredefinie;
    // 0 becomes the base's number for the empty subject before the comparison with the stored
    // entry.
    p.NumeroMatierePrecisee = AMatiere ? AMatiere : FSansMatiere;
    p.NomGroupePrecise = ANom;
    const uint32_t LExistante = FTable->ChercherParRelationEtGroupe(ARelation, AIndice);
    if (LExistante) {
      // Noted before the equality test, so that an unchanged entry also escapes the final deletion
      // in SauvegarderPrecisions.
      FEcrites.insert(LExistante);
      if (StockageMemePrecision(FTable->Article(LExistante), p)) return;
      ServiceRequis<IServiceSaisiePrecision>(FBase)->ModifierSurModele(LExistante, p);
      return;
    }
    uint32_t LCree = 0;
    ServiceRequis<IServiceSaisiePrecision>(FBase)->CreerSurModele(p, LCree);
    FEcrites.insert(LCree);
  }
  const std::set<uint32_t>& Ecrites() const { return FEcrites; }

 private:
  TBaseXiSco* FBase;
  TXiSaisiePrecision* FTable;
  const uint32_t FSansMatiere;
  std::set<uint32_t> FEcrites;
};

}  // namespace precisions_stockage

void TPrecisionsCoursComplexe::SauvegarderPrecisions(bool APrecisionsParDefaut, bool& AGAEV) {
  using namespace precisions_stockage;
  // This answer stands only when the default precisions are saved; otherwise the flag given at
  // loading replaces it below.
  AGAEV = FBAseXi->RequetesGAEV()->EstCoursGAEV(FCoursARepartir, true);
  SauvegarderRelationsPrimaires();
  // Listed before any write, so the entries created below are not among the candidates for
  // deletion.
  const std::vector<uint32_t> LStockees =
      FBAseXi->RequetesSaisiePrecision()->ListerPrecisionsDuCours(FCoursARepartir,
                                                                  StockageToutesSemaines());
  // Default precisions are saved as an absence of entries: all are deleted, and the next load
  // finds an empty list.
  if (APrecisionsParDefaut) {
    for (uint32_t n : LStockees) ServiceRequis<IServiceSaisiePrecision>(FBAseXi)->Supprimer(n);
    return;
  }
  AGAEV = FAvecGroupesVariables;
  TEcritureSaisies LEcriture(FBAseXi);
  for (size_t i = 0; i < FGroupesDePrecisions.size(); ++i) {
    const TGroupeDePrecision& g = *FGroupesDePrecisions[i];
    // The group's position becomes its stored index, whatever index it was loaded from.
    const int32_t k = int32_t(i);
    LEcriture.Ecrire(g.FRProfPrimaire, k, fpRessourcePrimaire, 0, 0, MatiereDuGroupe(k),
                     g.FNomGroupePrecise);
    for (uint32_t r : g.FRRessourcesExclusives)
      LEcriture.Ecrire(r, k, fpRessourceExclusive, 0, 0, 0, {});
    for (uint32_t r : g.FRClassesAPartager)
      LEcriture.Ecrire(r, k, fpClasseAPartager, GetPartitionImposeePartage(r), 0, 0, {});
    for (uint32_t r : g.FRClassesADedoubler)
      LEcriture.Ecrire(r, k, fpClassePartiePredefinie, 0,
                       GetPartitionImposeeDedoublement(r, false) == -2 ? 2 : 1, 0, {});
    // Rooms are attached to a teacher, not to a group: if one teacher leads groups 0 and 1, each
    // of the teacher's rooms gets an entry under both indices.
    for (const auto& [s, p] : FRProfParRSalle)
      if (p == g.FRProfPrimaire) LEcriture.Ecrire(s, k, fpRessourcePrimaire, 0, 0, 0, {});
  }
  // With 11, 12 and 13 stored and only 11 and 13 written again, 12 is deleted.
  for (uint32_t n : LStockees)
    if (!LEcriture.Ecrites().count(n))
      ServiceRequis<IServiceSaisiePrecision>(FBAseXi)->Supprimer(n);
}

// The subject and group name of each primary teacher relation, from the
// first group it leads: a relation holds one name, and a teacher leading
// two groups keeps the first group's.
void TPrecisionsCoursComplexe::SauvegarderRelationsPrimaires() {
  TXiRelationCoursRessource* tr = FBAseXi->XiRelationCoursRessource();
  const TypeCours* LCours = FBAseXi->XiCours()->TrouverArticle(FCoursARepartir);
  const uint32_t LSansMatiere = FBAseXi->XiMatiere()->NumeroMatiereVide();
  std::set<uint32_t> LProfsEcrits;
  // A subject as the relation means it: no subject is the course's.
  auto Effective = [&](uint32_t AMatiere) {
    // If the course's subject is 7, a relation without subject counts as 7, so asking for 7 on it
    // is no change. Without a course record the number is compared as it stands.
    return EstSansMatiere(AMatiere) && LCours ? LCours->NumeroMatiere : AMatiere;
  };
  for (const auto& g : FGroupesDePrecisions) {
    const uint32_t r = g->FRProfPrimaire;
    if (!LProfsEcrits.insert(r).second) continue;
    const TypeRelationCoursRessource* x = tr->TrouverArticle(r);
    if (!x) continue;
    const auto m = FMatiereParRProf.find(r);
    const uint32_t LVoulue = m == FMatiereParRProf.end() ? 0 : m->second;
    const bool LMatiereChange = Effective(x->NumeroMatiere) != Effective(LVoulue);
    const bool LNomChange = x->NomGroupe != g->FNomGroupePrecise;
    if (!LMatiereChange && !LNomChange) continue;
    TypePrecisionsRelation LPrecisions;
    uint32_t LMatiere = x->NumeroMatiere;
    if (LMatiereChange) {
      LPrecisions.Inclure(cccMatiereRelation);
      // A wanted subject equal to the course's is stored as the empty subject, not as a copy: for
      // a course in 7 and a relation holding 9, asking for 7 writes the empty number, and the
      // relation then follows the course.
      LMatiere = Effective(LVoulue) == Effective(0) ? LSansMatiere : LVoulue;
    }
    if (LNomChange) LPrecisions.Inclure(cccNomGroupeRelation);
    // The relation's own alternation, left as it is, passes the check that
    // an alternation 0 would fail.
    ServiceRequis<IServiceRessourceCoursDirect>(FBAseXi)->ModifierPrecisionDeRelation(
        r, LPrecisions, LMatiere, x->NumeroAlternance, 0, g->FNomGroupePrecise);
  }
}

}  // namespace tessaron
