#include "school/engine/ContraintesDisponibiliteRessource.h"

#include <algorithm>

#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/engine/OccupationRessource.h"
#include "school/engine/ValeursPlaces.h"
#include "school/queries/timetable/ConseilsDeRessource.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"
#include "school/queries/timetable/RequetesDisponibilite.h"

namespace tessaron {

namespace {

constexpr TypeGenreDiagnostic KPourRessource = TypeGenreDiagnostic::DiagnoPourRessource;

// The owner of the resource's availability records.
void ProprietaireDisponibilites(TBaseXiSco& ABase, const TypeRessourceContexte& ARessource,
                                TypeGenreArticleDispo& AGenre, uint32_t& ANumero) {
  switch (ARessource.Genre) {
    case TypeGenreRessource::PartieDivision:
      AGenre = TypeGenreArticleDispo::GA_Classe;
      break;
    case TypeGenreRessource::Salle:
      AGenre = TypeGenreArticleDispo::GA_Salle;
      break;
    default:
      AGenre = GenreArticleDispoDeGenreRessource(ARessource.Genre);
      break;
  }
  ANumero =
      ABase.RequetesDisponibilite()->RessourceDeDisponibilites(ARessource.Genre, ARessource.Numero);
}

}  // namespace

// --- TContrainteIndisponibilitesEtVoeuxRessource

TContrainteIndisponibilitesEtVoeuxRessource::TContrainteIndisponibilitesEtVoeuxRessource(
    TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics, bool ASaufPrioriteRemplacement,
    TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere),
      FSaufPrioriteRemplacement(ASaufPrioriteRemplacement) {}

bool TContrainteIndisponibilitesEtVoeuxRessource::Applicable(const TypeDomaine& ADomaine) {
  return TContrainteCours::Applicable(ADomaine) &&
         !ContexteCours()->CoursAEvaluerPlus.FilsDePereNonPlace;
}

void TContrainteIndisponibilitesEtVoeuxRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                                            const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  const TypeDiagnostics& inactifs = ctx.DiagnosticsInactifs();
  if (inactifs.Contient(DiagIndisponibiliteDureRessource)) return;

  const TypeRessourceContexte& ressource = ctx.RessourceAEvaluer;
  TypeGenreArticleDispo genreArticle{};
  uint32_t proprietaire = 0;
  ProprietaireDisponibilites(*Base(), ressource, genreArticle, proprietaire);

  const TypeDiagnostic dure = DiagIndisponibiliteDureRessource;
  TypeDiagnostic souple = DiagIndisponibiliteSoupleProf;
  if (ressource.Genre == TypeGenreRessource::Classe ||
      ressource.Genre == TypeGenreRessource::PartieDivision)
    souple = DiagIndisponibiliteSoupleClasse;
  else if (ressource.Genre == TypeGenreRessource::Salle)
    souple = DiagIndisponibiliteSoupleSalle;
  const bool soupleActif = !inactifs.Contient(souple);
  const bool placeUnique = ctx.AvecOption(oeAvecPlaceUnique);
  TOccupationRessource* evaluation = nullptr;
  // Only a scored resource's records count: the set re-initialises its
  // evaluator for each of them.
  if (ctx.AvecOption(oeAvecMeilleurePlace) && ressource.Genre != TypeGenreRessource::Salle &&
      ressource.Genre != TypeGenreRessource::Groupe) {
    evaluation = FEvaluationRessource;
    if (!evaluation)
      if (auto* jeu = dynamic_cast<TJeuDeContraintesCours*>(Jeu()))
        evaluation = jeu->EvaluationRessource();
  }

  const uint32_t derniere = ctx.InfoBase.PlacesParSemaineMoins1;
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  const TMasqueCours* masque = ctx.Masque();
  TXiDisponibilite& dispos = *Base()->XiDisponibilite();

  // Priority places of the resource (substitutes' set).
  if (FSaufPrioriteRemplacement) {
    FPlacesPrioritaires.assign(size_t(ctx.InfoBase.PlacesParSemaine), TypeDomaine());
    for (TypeGenreDisponibilite genre : {GD_Priorite1, GD_Priorite2})
      PourChaqueDisponibilite(
          dispos, genreArticle, proprietaire, ADomaine, [&](const TypeDisponibilite& r) {
            if (r.GenreDisponibilite != genre) return;
            const TypeDomaine d = ADomaine * r.DomaineDisponibilite;
            for (uint32_t q = r.PlaceDebut; q <= std::min(r.PlaceFin, derniere); ++q)
              FPlacesPrioritaires[q] = FPlacesPrioritaires[q] + d;
          });
  }

  const int32_t voeu =
      Base()->ParametresCalculateur()->GetOptionsCalcul(TypeGenreOption::VoeuRessource);
  PourChaqueDisponibilite(
      dispos, genreArticle, proprietaire, ADomaine, [&](const TypeDisponibilite& r) {
        const TypeDomaine d = ADomaine * r.DomaineDisponibilite;
        if (d.EstVide() || r.PlaceDebut > derniere) return;
        const uint32_t fin = std::min(r.PlaceFin, derniere);
        switch (r.GenreDisponibilite) {
          case GD_Voeu:
            for (uint32_t q = r.PlaceDebut; q <= fin; ++q)
              AValeursPlaces.IncrementerSurPlace(d, q, duree, masque, voeu, DiagVoeuRessource,
                                                 KPourRessource);
            if (evaluation) evaluation->AjouterVoeu(r.PlaceDebut, r.PlaceFin, d);
            break;
          case GD_IndisponibiliteSouple:
            if (!soupleActif) {
              if (placeUnique) break;
              for (uint32_t q = r.PlaceDebut; q <= fin; ++q)
                AValeursPlaces.IncrementerSurPlace(d, q, duree, masque, -10, DiagAucun,
                                                   KPourRessource);
            } else {
              for (uint32_t q = r.PlaceDebut; q <= fin; ++q)
                if (ctx.JourDeLaPlaceEstAEvaluer(q))
                  AValeursPlaces.InterdireSurPlace(d - SemainesPrioritaires(q), q, duree, masque,
                                                   souple, KPourRessource);
            }
            if (evaluation) evaluation->AjouterIndisponibiliteSouple(r.PlaceDebut, r.PlaceFin, d);
            break;
          case GD_IndisponibiliteDure:
            for (uint32_t q = r.PlaceDebut; q <= fin; ++q)
              if (ctx.JourDeLaPlaceEstAEvaluer(q))
                AValeursPlaces.InterdireSurPlace(d - SemainesPrioritaires(q), q, duree, masque,
                                                 dure, KPourRessource);
            if (evaluation) evaluation->AjouterIndisponibilite(r.PlaceDebut, r.PlaceFin, d);
            break;
          default:
            break;
        }
      });

  // The school's free half-days.
  const auto* g = Base()->ParametresGrille();
  const uint32_t ppj = ctx.InfoBase.PlacesParJour;
  const uint32_t debutDP = g->GetDebutDemiPension(), finDP = g->GetFinDemiPension();
  for (uint32_t j = 0; j < ctx.InfoBase.JoursParSemaine; ++j) {
    if (!ctx.JourEstAEvaluer(j)) continue;
    const bool matin = g->GetJoursLibres(0, int32_t(j)), soir = g->GetJoursLibres(1, int32_t(j));
    const uint32_t debutJour = j * ppj;
    if (matin && soir) {
      AValeursPlaces.Interdire(ADomaine, debutJour, debutJour + ppj - 1, 0, nullptr, nullptr,
                               DiagIndisponibiliteEtablissement, KPourRessource, true);
      continue;
    }
    if (matin && debutDP > 0)
      AValeursPlaces.Interdire(ADomaine, debutJour, debutJour + std::min(debutDP, ppj) - 1, duree,
                               nullptr, nullptr, DiagIndisponibiliteEtablissement, KPourRessource,
                               true);
    if (soir && finDP < ppj)
      AValeursPlaces.Interdire(ADomaine, debutJour + finDP, debutJour + ppj - 1, duree, nullptr,
                               nullptr, DiagIndisponibiliteEtablissement, KPourRessource, true);
  }
}

// --- TContrainteAbsenceRessource

void TContrainteAbsenceRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  TRequetesAbsenceRessource& absences = *Base()->RequetesAbsenceRessource();
  absences.AbsencesDeRessource(ctx.RessourceAEvaluer.Genre, ctx.RessourceAEvaluer.Numero, 1, 0,
                               FAbsences);
  std::sort(FAbsences.begin(), FAbsences.end());
  FAbsences.erase(std::unique(FAbsences.begin(), FAbsences.end()), FAbsences.end());

  const uint32_t derniere = ctx.InfoBase.PlacesParSemaineMoins1;
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  const TMasqueCours* masque = ctx.Masque();
  auto interdire = [&](int32_t ASemaine, uint32_t ADebut, uint32_t AFin) {
    if (ASemaine < KPremiereSemaineDomaine || ASemaine > KDerniereSemaineDomaine) return;
    for (uint32_t q = ADebut; q <= std::min(AFin, derniere); ++q)
      AValeursPlaces.InterdireSurPlace(ASemaine, q, duree, masque, DiagAbsenceRessource,
                                       KPourRessource);
  };
  for (uint32_t a : FAbsences) {
    uint32_t debut = 0, fin = 0;
    int32_t semaineDebut = 0, semaineFin = 0;
    if (!absences.BornesAbsenceEnSemaines(a, debut, semaineDebut, fin, semaineFin)) continue;
    if (semaineDebut == semaineFin) {
      interdire(semaineDebut, debut, fin);
      continue;
    }
    interdire(semaineDebut, debut, derniere);
    interdire(semaineFin, 0, fin);
    for (int32_t w = std::max(semaineDebut + 1, KPremiereSemaineDomaine);
         w < semaineFin && w <= KDerniereSemaineDomaine; ++w)
      interdire(w, 0, derniere);
  }
}

// --- TContrainteChangementSemaineGAEV

void TContrainteChangementSemaineGAEV::Appliquer(TValeursPlaces& AValeursPlaces,
                                                 const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  if (ctx.RessourceAEvaluer.Genre != TypeGenreRessource::PartieDivision ||
      !Base()->XiPartieDeClasse()->EstPartieGaev(ctx.RessourceAEvaluer.Numero))
    return;
  const TypeCours& cours = Base()->XiCours()->Article(ctx.CoursAEvaluer.Numero);
  TypeDomaine semaines = cours.DomaineCours + ctx.DomaineCousinAIgnorer;
  if (semaines.EstVide()) semaines = cours.DomainePotentiel;
  const TypeDomaine hors = ADomaine - semaines;
  if (hors.EstVide()) return;
  AValeursPlaces.Interdire(hors, 0, ctx.InfoBase.PlacesParSemaineMoins1, ctx.CoursAEvaluer.Duree,
                           nullptr, nullptr, DiagChangementSemaineGAEV, KPourRessource, true);
}

// --- TContrainteConseilDeClasse

bool TContrainteConseilDeClasse::Applicable(const TypeDomaine& ADomaine) {
  if (!TContrainteCours::Applicable(ADomaine)) return false;
  const TypeGenreRessource g = ContexteCours()->RessourceAEvaluer.Genre;
  return g == TypeGenreRessource::Professeur || g == TypeGenreRessource::Salle;
}

void TContrainteConseilDeClasse::Appliquer(TValeursPlaces& AValeursPlaces,
                                           const TypeDomaine& ADomaine) {
  TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
  const TContexteContraintesCours& ctx = *ContexteCours();
  FPlaces.Vider();
  if (FSource) {
    FSource->PlacesDeConseils(ctx.RessourceAEvaluer.Genre, ctx.RessourceAEvaluer.Numero, ADomaine,
                              FPlaces);
  } else {
    const uint32_t pps = ctx.InfoBase.PlacesParSemaine;
    PourChaqueConseilDeRessource(*Base()->XiRelationCoursRessource(), *Base()->XiCours(),
                                 ctx.RessourceAEvaluer.Genre, ctx.RessourceAEvaluer.Numero,
                                 ADomaine, ctx.CoursAEvaluer.Numero,
                                 [&](uint32_t, uint32_t ADebut, uint32_t AFin, const TypeDomaine&) {
                                   for (uint32_t q = ADebut; q <= AFin && q < pps; ++q)
                                     FPlaces.Inclure(int32_t(q));
                                 });
  }
  const uint32_t duree = ctx.CoursAEvaluer.Duree;
  const TMasqueCours* masque = ctx.Masque();
  for (uint32_t q = 0; q < ctx.InfoBase.PlacesParSemaine; ++q)
    if (FPlaces.Contient(int32_t(q)))
      AValeursPlaces.InterdireSurPlace(ADomaine, q, duree, masque, DiagPresenceConseil,
                                       KPourRessource);
}

}  // namespace tessaron
