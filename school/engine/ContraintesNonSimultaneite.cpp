/*
 * Turns the courses that already use the evaluated resource (the cousins) into forbidden starts.
 * Both constraints read the current cousin through CoursCourant and RelationCourante, and share
 * the helpers below for its cause, its weeks and its last place. The first forbids on the spot in
 * Appliquer, cousin by cousin. The second counts: Initialiser loads the free occurrences and
 * clears the per-place records, Appliquer lowers the counts, and Finaliser compares them with the
 * need when FVerificationFinale is set. That order matters, since Appliquer indexes vectors that
 * Initialiser sizes.
 */
#include "school/engine/ContraintesNonSimultaneite.h"

#include <algorithm>
#include <bit>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/engine/ValeursPlaces.h"

namespace tessaron {

namespace {

using GNS = TypeGenreRessource;

// The cousin's cause: locked, or only placed.
TypeDiagnostic CauseCousin(TBaseXiSco& ABase, const TypeCours& ACousin) {
  return ABase.XiCours()->GetEtat(ACousin.Ident) == TypeEtatCours::Impose ? DiagOccupeVerrouilleDure
                                                                          : DiagOccupe;
}

// The weeks of the cousin: its period's weeks of the year within ADomaine,
// where the evaluated resource is linked to the relation's on the cousin's day.
TypeDomaine DomaineCousin(TBaseXiSco& ABase, const TContexteContraintesCours& AContexte,
                          const TypeRelationCoursRessource& ARelation, const TypeCours& ACousin,
                          const TypeDomaine& ADomaine) {
  // H stands unless the period is week A or week B, so a cousin held in both weeks keeps the
  // domain of H.
  TypeFrequencePlace f = TypeFrequencePlace::H;
  if (ACousin.Periode == TypeGenrePeriode::SemaineA) f = TypeFrequencePlace::QZ1;
  if (ACousin.Periode == TypeGenrePeriode::SemaineB) f = TypeFrequencePlace::QZ2;
  const TypeDomaine frequence = ABase.ParametresAnnee()->GetDomaineFrequence(int32_t(f));
  return AContexte.DomaineLienStdRcrMemeJour(ARelation, frequence * ADomaine);
}

// The last place the cousin covers from APlace, within the grid.
uint32_t FinCousin(const TContexteContraintes& AContexte, uint32_t APlace, uint32_t ADuree) {
  // Callers have already rejected a place outside the grid, so PlacesParSemaine is at least 1 here
  // and the subtraction cannot wrap.
  const uint32_t derniere = AContexte.InfoBase.PlacesParSemaine - 1;
  if (ADuree == 0) return APlace;
  // The sum is made in 64 bits so that a large duration cannot wrap before the clamp. In a grid of
  // 40 places, a cousin of 3 at place 10 ends at 12, and one of 3 at place 39 ends at 39, not 41.
  return uint32_t(std::min<uint64_t>(uint64_t(APlace) + ADuree - 1, derniere));
}

}  // namespace

// --- TContrainteNonSimultaneiteRessource

bool TContrainteNonSimultaneiteRessource::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
  switch (r.Genre) {
    case GNS::Classe:
    case GNS::PartieDivision:
      return true;
    case GNS::Professeur: {
      const TypeProfesseur* p = Base()->XiProfesseur()->TrouverArticle(r.Numero);
      return p && p->NombreDOccurences == 1;
    }
    // With several occurrences, one cousin does not exhaust the room, so an overlap alone proves
    // nothing; such a room is left to the counting constraint below.
    case GNS::Salle: {
      const TypeSalle* s = Base()->XiSalle()->TrouverArticle(r.Numero);
      return s && s->NombreDOccurences == 1;
    }
    default:
      return false;
  }
}

void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  TBaseXiSco& base = *Base();
  const TypeCours& k = CoursCourant();
  const TypeRelationCoursRessource& relation = RelationCourante();
  const TypeDiagnostic cause = CauseCousin(base, k);
  const TypeDomaine D = DomaineCousin(base, ctx, relation, k, ADomaine);
  const uint32_t p = ctx.PlaceVraieCousin(k);
  // A cousin without a place in the grid forbids nothing. This test must come before FinCousin,
  // which relies on it.
  if (p >= ctx.InfoBase.PlacesParSemaine) return;
  const uint32_t fin = FinCousin(ctx, p, k.Duree);
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  TMasqueCours* masque = ctx.Masque();

  // A permutable cousin is handled before the day test below, so its range is marked even when its
  // day is not evaluated. The mask is passed by reference, hence the test on the pointer.
  if (ctx.AvecOption(oeAvecPermutations) && masque) {
    // The cast gives null when the set is not a course set; the cousin is then treated as not
    // permutable.
    const auto* jeu = dynamic_cast<const TJeuDeContraintesCours*>(Jeu());
    const ICoursPermutables* permutables = jeu ? jeu->Permutables() : nullptr;
    if (permutables && permutables->EstCoursNumeroPermutable(k.NumeroCoursPere)) {
      AValeursPlaces.InterdireSurPlageCoursPermutable(D, p, fin, duree, *masque, cause,
                                                      TypeGenreDiagnostic::DiagnoPourRessource);
      return;
    }
  }
  if (!ctx.JourDeLaPlaceEstAEvaluer(p)) return;
  // The class part through which the cousin blocks, when it differs from the evaluated one. With
  // part 7 evaluated and a relation on part 9 this is 9; the same part, or a class on either side,
  // gives 0.
  const uint32_t partieLiee = relation.GenreRessource == GNS::PartieDivision &&
                                      ctx.RessourceAEvaluer.Genre == GNS::PartieDivision &&
                                      relation.NumeroRessource != ctx.RessourceAEvaluer.Numero
                                  ? relation.NumeroRessource
                                  : 0;
  // A course of duree places meets the cousin from up to duree - 1 places before it: with the
  // cousin on 10 to 12 and a duree of 2, starts 9 to 12 collide.
  AValeursPlaces.Interdire(D, p, fin, duree, masque, nullptr, cause,
                           TypeGenreDiagnostic::DiagnoPourRessource, true,
                           TGenants::CreateSolo(k.NumeroCoursPere), 0, 0, partieLiee);
}

// --- TContrainteNonSimultaneiteGroupeDeSalles

TContrainteNonSimultaneiteGroupeDeSalles::TContrainteNonSimultaneiteGroupeDeSalles(
    TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {
  // One table of counters, the one PremieresValeursIntermediaires returns: the free occurrences
  // per week and place.
  FixerNbValeursIntermediaires(1);
}

bool TContrainteNonSimultaneiteGroupeDeSalles::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
  if (r.Genre != GNS::Salle) return false;
  const TypeSalle* s = Base()->XiSalle()->TrouverArticle(r.Numero);
  return s && s->NombreDOccurences > 1;
}

void TContrainteNonSimultaneiteGroupeDeSalles::Initialiser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  const uint32_t pps = ctx.InfoBase.PlacesParSemaine;
  // Rebuilt only when absent or sized for another grid; otherwise emptied, so that cousins of an
  // earlier evaluation do not reappear as blockers.
  if (!FGenants || FGenants->NbPlaces() != int32_t(pps))
    FGenants = std::make_unique<TGenantsParPlace>(int32_t(pps));
  else
    FGenants->Vider();
  FOuGroupeSalleOccupe.assign(pps, TypeDomaine());
  FOuGroupeSalleOccupeVerrouille.assign(pps, TypeDomaine());

  TValeursIntermediaires& libres = *PremieresValeursIntermediaires();
  const int32_t occurrences =
      Base()->XiSalle()->Article(ctx.RessourceAEvaluer.Numero).NombreDOccurences;
  // The need can vary by week and by place within the course, as Finaliser reads it from the mask,
  // so in these cases the raw count is loaded and no threshold is built into it.
  FVerificationFinale = ctx.CoursAEvaluerPlus.Parente == TypeParenteCours::CoursPere ||
                        ctx.AvecOption(oeAvecRessourceARemplacer);
  int32_t n = occurrences;
  if (!FVerificationFinale) {
    const int32_t besoin = ctx.NbOccurrencesRessourceNecessaires;
    // Too few occurrences even without a cousin: the counters start at 0 and the whole grid is
    // forbidden at once for the weeks of ADomaine.
    if (occurrences < besoin) {
      libres.InitialiserValeurs(0, ADomaine);
      // An occupation: never relaxed, although the peak side is prepared.
      if (pps > 0)
        AValeursPlaces.Interdire(ADomaine, 0, pps - 1, 0, nullptr, nullptr, DiagOccupe,
                                 TypeGenreDiagnostic::DiagnoPourRessource, false);
      return;
    }
    // The count is shifted so that zero means too few are left. With 3 occurrences and a need of
    // 2, n is 2: one cousin leaves 1, and two rooms are still free; a second brings 0, with one
    // room free.
    n = occurrences - besoin + 1;
  }
  libres.InitialiserValeurs(n, ADomaine);
}

void TContrainteNonSimultaneiteGroupeDeSalles::Appliquer(TValeursPlaces& AValeursPlaces,
                                                         const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
  TContexteContraintesCours& ctx = *ContexteCours();
  TBaseXiSco& base = *Base();
  const TypeCours& k = CoursCourant();
  const uint32_t p = ctx.PlaceVraieCousin(k);
  if (p >= ctx.InfoBase.PlacesParSemaine || !ctx.JourDeLaPlaceEstAEvaluer(p)) return;
  const TypeDiagnostic cause = CauseCousin(base, k);
  const TypeDomaine D = DomaineCousin(base, ctx, RelationCourante(), k, ADomaine);
  if (D.EstVide()) return;
  TValeursIntermediaires& libres = *PremieresValeursIntermediaires();
  TMasqueCours* masque = ctx.Masque();
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  const uint32_t fin = FinCousin(ctx, p, k.Duree);
  // The cousin is recorded at each place before the count is lowered, so the cause and the
  // blockers read below include it.
  for (uint32_t q = p; q <= fin; ++q) {
    (cause == DiagOccupe ? FOuGroupeSalleOccupe[q] : FOuGroupeSalleOccupeVerrouille[q])
        .AjouterDomaine(D);
    FGenants->AjouterGenant(k.NumeroCoursPere, int32_t(q), D, false);
    PlagerViolation(q, q, pvTransitoire, 0xFFFFFFFF, 0xFFFFFFFF);
    // Walks the set bits, lowest first: weeks 2 and 4 (binary 10100) give w = 2, then 4.
    for (uint64_t m = D.Valeur(); m; m &= m - 1) {
      const int32_t w = std::countr_zero(m);
      // A locked cousin prevails: if one already holds place q in week w, a later cousin that is
      // merely placed still reports DiagOccupeVerrouilleDure. The sets tell that some cousin is
      // there, not that no occurrence is left.
      const TypeDiagnostic e = FOuGroupeSalleOccupeVerrouille[q].Contient(w)
                                   ? DiagOccupeVerrouilleDure
                               : FOuGroupeSalleOccupe[q].Contient(w) ? DiagOccupe
                                                                     : DiagAucun;
      libres.DecrementerValSurPlaceLimitee(
          w, q, duree, masque, 1, e, TypeGenreDiagnostic::DiagnoPourRessource,
          FGenants->GetTGenants(int32_t(q), w), !FVerificationFinale);
    }
  }
}

void TContrainteNonSimultaneiteGroupeDeSalles::Finaliser(TValeursPlaces& AValeursPlaces,
                                                         const TypeDomaine& ADomaine) {
  if (FVerificationFinale) {
    TContexteContraintesCours& ctx = *ContexteCours();
    const TValeursIntermediaires& libres = *PremieresValeursIntermediaires();
    const TMasqueCours* masque = ctx.Masque();
    // A zero duration is raised to 1, so that the last covered place, s + duree - 1, never falls
    // before s.
    const uint32_t ppj = ctx.InfoBase.PlacesParJour,
                   duree = std::max<uint32_t>(ctx.CoursAEvaluer.Duree, 1);
    for (uint64_t m = ADomaine.Valeur(); m; m &= m - 1) {
      const int32_t w = std::countr_zero(m);
      for (uint32_t j = 0; j < ctx.InfoBase.JoursParSemaine; ++j) {
        // A course longer than a day has no start; skipping it also keeps the unsigned bound of
        // the next loop from wrapping on day 0.
        if (!ctx.JourEstAEvaluer(j) || duree > ppj) continue;
        const uint32_t debutJour = j * ppj;
        // Starts keep the course inside one day: with 10 places a day and a duration of 3, day 1
        // gives starts 10 to 17.
        for (uint32_t s = debutJour; s <= debutJour + ppj - duree; ++s) {
          TypeDiagnostic c = DiagAucun;
          // The scan stops at the first locked shortage, so a later ordinary one cannot bring the
          // cause back to DiagOccupe.
          for (uint32_t q = s; q < s + duree && c != DiagOccupeVerrouilleDure; ++q) {
            // The mask gives the need for this week at this offset in the course, otherwise the
            // flat need applies; the increment is added in both cases. A need of 2 with an
            // increment of 1 against 2 free occurrences leaves 1, a shortage.
            const int32_t besoin =
                (masque ? masque->GetNombreNecessairesHebdomadaire(w, int32_t(q - s))
                        : ctx.NbOccurrencesRessourceNecessaires) +
                ctx.IncrementNbSallesNecessaire;
            if (int64_t(besoin) - libres.GetValeur(w, q) > 0)
              c = FOuGroupeSalleOccupeVerrouille[q].Contient(w) ? DiagOccupeVerrouilleDure
                                                                : DiagOccupe;
          }
          if (c == DiagAucun) continue;
          PlagerViolation(s, s + duree - 1, pvTransitoire, 0xFFFFFFFF, 0xFFFFFFFF);
          AValeursPlaces.InterdirePlace(w, s, c, TypeGenreDiagnostic::DiagnoPourRessource, true,
                                        FGenants->GetTGenants(int32_t(s), w));
          AValeursPlaces.InterdirePlace(w, s, DiagPicOccupation,
                                        TypeGenreDiagnostic::DiagnoPourRessource, true);
        }
      }
    }
  }
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace tessaron
