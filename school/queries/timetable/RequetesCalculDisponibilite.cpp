// The week grid of a resource: its courses and those of its linked
// resources, merged, with the marks of the availabilities they read.
#include "school/queries/timetable/RequetesCalculDisponibilite.h"

#include <algorithm>

#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/timetable/RequetesRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace {

// Built by walking the enumeration from Min to Max, both included, so the cancellation test in
// MarquerRessource accepts a cancellation whatever its cause. The counter is an int, which lets it
// step past Max to end the loop.
TypeCausesAnnulationCours ToutesCausesCalculDispo() {
  TypeCausesAnnulationCours r;
  for (int c = TypeCausesAnnulationCours::Min; c <= TypeCausesAnnulationCours::Max; ++c)
    r.Inclure(TypeCauseAnnulationCours(c));
  return r;
}

// The whole-fortnight bit that goes with a kind's flag.
uint32_t FlagQuinzaineCalculDispo(uint32_t AFlag) {
  // Both priority kinds share bit 24; the wish and the two unavailabilities share bit 27. A cell
  // covered by a wish and a hard unavailability therefore can't tell which of them set bit 27.
  return (AFlag & (KFlagPriorite1KIV | KFlagPriorite2KIV)) ? KFlagPrioriteQuinzaineKIV
                                                           : KFlagVoeuIndispoQuinzaineKIV;
}

}  // namespace

uint32_t FlagDeGenreDisponibiliteKIV(TypeGenreDisponibilite AGenre) {
  switch (AGenre) {
    case GD_Voeu:
      return KFlagVoeuKIV;
    case GD_IndisponibiliteSouple:
      return KFlagIndisponibiliteSoupleKIV;
    case GD_IndisponibiliteDure:
      return KFlagIndisponibiliteDureKIV;
    case GD_Priorite1:
      return KFlagPriorite1KIV;
    case GD_Priorite2:
      return KFlagPriorite2KIV;
  }
  // MarquerDisponibilites takes 0 as "nothing to mark" and skips the availability.
  return 0;
}

TRequetesCalculDisponibilite::TRequetesCalculDisponibilite(
    TXiDisponibilite* ADisponibilites, TXiCours* ACours, TXiRelationCoursRessource* ARelationsCours,
    TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* AParties,
    TParametresAnnee* AAnnee, TParametresGrille* AGrille, TRequetesSubstituts* ASubstituts,
    TRequetesRessource* ARessources, TRequetesCoursDeRessource* ACoursDeRessource)
    : FDisponibilites(ADisponibilites),
      FCours(ACours),
      FRelationsCours(ARelationsCours),
      FSalles(ASalles),
      FRelationsSalles(ARelationsSalles),
      FParties(AParties),
      FAnnee(AAnnee),
      FGrille(AGrille),
      FSubstituts(ASubstituts),
      FRessources(ARessources),
      FCoursDeRessource(ACoursDeRessource) {}

uint32_t TRequetesCalculDisponibilite::PlacesParSemaine() const {
  return FGrille->GetPlacesParSemaine();
}

// To be called before a first CalculerDisponibilites, which keeps the sizes it receives: a grid
// left empty would stay empty.
void TRequetesCalculDisponibilite::DimensionnerGrilles(TypeGrillesKIVRessource& AGrilles) const {
  for (TypeSimpleKIVRessource& g : AGrilles) g.assign(PlacesParSemaine(), 0u);
}

void TRequetesCalculDisponibilite::ViderGrilles(TypeGrillesKIVRessource& AGrilles) {
  for (TypeSimpleKIVRessource& g : AGrilles) std::fill(g.begin(), g.end(), 0u);
}

// Each linked resource is marked alone in a scratch pair, then merged cell by cell into AGrilles.
// ANumero has no pass of its own: its courses and marks arrive through the list of linked
// resources.
void TRequetesCalculDisponibilite::CalculerDisponibilites(
    const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecGroupes,
    const TypeDomaine& ADomaine, bool AAvecAnnulations, TypeGrillesKIVRessource& AGrilles) {
  using G = TypeGenreRessource;
  // The merge below reads the cells already in AGrilles, so values from an earlier call would mix
  // with the new ones.
  ViderGrilles(AGrilles);
  const bool LAvecContenus = AAvecGroupes || AGenre == G::Classe || AGenre == G::Salle;
  TypeListeGenreRessourceEtNumero LLiees;
  FRessources->RessourcesLiees(ADateEffet, AGenre, ANumero, LAvecContenus, AGenre != G::Salle,
                               AAvecGroupes, false, LLiees);
  // When the asked room is multiple, every linked resource is counted; otherwise only the linked
  // rooms that are themselves multiple are.
  const bool LOrigineMultiple =
      AGenre == G::Salle && LAvecContenus && FSalles->EstSalleMultiple(ANumero);
  // One scratch pair for every linked resource, of the caller's sizes.
  TypeGrillesKIVRessource LTemp;
  // Sized grid by grid like AGrilles, because the merge indexes the scratch with the caller's
  // positions. MarquerRessource clears it on each turn, so nothing passes from one resource to the
  // next.
  for (size_t i = 0; i < LTemp.size(); ++i) LTemp[i].assign(AGrilles[i].size(), 0u);
  for (const TypeGenreRessourceEtNumero& l : LLiees) {
    const bool LComptage =
        AGenre == G::Salle &&
        (LOrigineMultiple || (l.Genre == G::Salle && FSalles->EstSalleMultiple(l.Numero)));
    MarquerRessource(l.Genre, l.Numero, ADomaine, AAvecAnnulations, LComptage, LTemp);
    for (size_t i = 0; i < AGrilles.size(); ++i) {
      TypeSimpleKIVRessource& o = AGrilles[i];
      const TypeSimpleKIVRessource& t = LTemp[i];
      for (size_t p = 0; p < o.size(); ++p) {
        const uint32_t v = ValeurCelluleKIV(t[p]);
        uint32_t w = ValeurCelluleKIV(o[p]);
        if (v != 0) {
          // Counts add up: 2 then 1 gives 3. Course numbers are compared: 12 then 12 stays 12, a
          // course shared by two linked resources, and a following 15 gives
          // KValeurPlusieursCoursKIV, which later numbers leave unchanged.
          if (LComptage)
            w += v;
          else if (w == 0)
            w = v;
          else if (w != v)
            w = KValeurPlusieursCoursKIV;
        }
        // Flags are merged even where the linked resource has no course, so a free place still
        // shows its marks.
        o[p] |= FlagsCelluleKIV(t[p]);
        DefinirValeurCelluleKIV(o[p], w);
      }
    }
  }
}

// Works in two passes over the same cells: the courses write the value bits, then the
// availabilities OR in the flag bits, so neither disturbs the other.
void TRequetesCalculDisponibilite::MarquerRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    const TypeDomaine& ADomaine,
                                                    bool AAvecAnnulations, bool AComptage,
                                                    TypeGrillesKIVRessource& AGrilles) {
  using G = TypeGenreRessource;
  ViderGrilles(AGrilles);
  TypeStatutsCours LStatuts{TypeStatutCours::EnseignementNormal};
  if (AAvecAnnulations)
    LStatuts = TypeStatutsCours{
        TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
        TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
        TypeStatutCours::EnseignementHistorique};
  const TypeCausesAnnulationCours LCauses = ToutesCausesCalculDispo();
  const uint32_t LPlaces = PlacesParSemaine();
  TypeEnsembleCardinal LCoursRessource;
  FRelationsCours->EnsembleCoursDeRessource(AGenre, ANumero, false, TypeParentesCours{}, ADomaine,
                                            LStatuts, LCoursRessource);
  for (uint32_t k : LCoursRessource) {
    const TypeCours* c = FCours->TrouverArticle(k);
    if (!c) continue;
    // Cancellations are looked up only on request, and one that matches removes the course from
    // both grids, not just from some cells.
    if (AAvecAnnulations && FSubstituts->AAnnulationSurDomaine(k, ADomaine, LCauses)) continue;
    if (c->Parente == TypeParenteCours::CoursPere) continue;
    const uint32_t p = FCours->PlaceReelleDuCours(k);
    if (p >= LPlaces) continue;
    // The sum is made in 64 bits so it can't wrap, then cut at the end of the week: with 100
    // places, a course at 98 lasting 4 fills only 98 and 99.
    const uint32_t LFin = uint32_t(std::min<uint64_t>(uint64_t(p) + c->Duree, LPlaces));
    // A course of week A goes to grid 0 alone, one of week B to grid 1 alone, and any other period
    // to both.
    const bool LGrille[2] = {c->Periode != TypeGenrePeriode::SemaineB,
                             c->Periode != TypeGenrePeriode::SemaineA};
    for (size_t i = 0; i < AGrilles.size(); ++i) {
      if (!LGrille[i]) continue;
      TypeSimpleKIVRessource& g = AGrilles[i];
      for (uint32_t x = p; x < LFin && x < g.size(); ++x) {
        // Two courses on one place count 2. Without counting, the number read last stays;
        // KValeurPlusieursCoursKIV is set only when resources are merged.
        if (AComptage)
          DefinirValeurCelluleKIV(g[x], ValeurCelluleKIV(g[x]) + 1);
        else
          DefinirValeurCelluleKIV(g[x], k);
      }
    }
  }
  if (AGenre == G::Groupe) return;
  TypeGenreArticleDispo LGenreArticle = GenreArticleDispoDeGenreRessource(AGenre);
  uint32_t LArticle = ANumero;
  // A part of a division reads the availabilities of its class. Without a class it keeps its
  // courses and gets no marks.
  if (AGenre == G::PartieDivision) {
    LGenreArticle = TypeGenreArticleDispo::GA_Classe;
    LArticle = FParties->GetNumeroClasse(ANumero);
    if (LArticle == 0) return;
  } else if (AGenre == G::Salle) {
    // Rooms under the same root all read the root's availabilities.
    LArticle = FRelationsSalles->SalleRacine(ANumero);
  }
  MarquerDisponibilites(LGenreArticle, LArticle, ADomaine, AGrilles);
}

void TRequetesCalculDisponibilite::MarquerDisponibilites(TypeGenreArticleDispo AGenre,
                                                         uint32_t AArticle,
                                                         const TypeDomaine& ADomaine,
                                                         TypeGrillesKIVRessource& AGrilles) {
  const uint32_t LPlaces = PlacesParSemaine();
  // Each fortnight is first cut down to the asked weeks, so "whole fortnight" below is judged on
  // those weeks alone.
  const TypeDomaine LQuinzaines[2] = {
      FAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaine,
      FAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * ADomaine};
  for (uint32_t n :
       FDisponibilites->ListerDisponibilitesDArticleSurDomaine(AArticle, AGenre, ADomaine)) {
    const TypeDisponibilite& d = FDisponibilites->Article(n);
    const uint32_t F = FlagDeGenreDisponibiliteKIV(d.GenreDisponibilite);
    if (F == 0) continue;
    for (size_t i = 0; i < AGrilles.size(); ++i) {
      const TypeDomaine& DF = LQuinzaines[i];
      // An availability may touch one fortnight and not the other; each grid decides for itself.
      if (DF.EstDisjoint(d.DomaineDisponibilite)) continue;
      // The fortnight bit is added when no asked week is left uncovered. For asked weeks 1, 3 and
      // 5, a wish over 1 to 6 sets bits 28 and 27; a wish over 1 and 3 leaves 5 and sets bit 28
      // only.
      const uint32_t LFlags =
          F | ((DF - d.DomaineDisponibilite).EstVide() ? FlagQuinzaineCalculDispo(F) : 0u);
      TypeSimpleKIVRessource& g = AGrilles[i];
      // PlaceFin is included, hence the + 1, made in 64 bits so the largest value doesn't wrap to
      // 0. Places 4 to 6 mark cells 4, 5 and 6.
      const uint64_t LFin = std::min<uint64_t>({uint64_t(d.PlaceFin) + 1, LPlaces, g.size()});
      for (uint64_t x = d.PlaceDebut; x < LFin; ++x) g[size_t(x)] |= LFlags;
    }
  }
}

}  // namespace tessaron
