// Small query objects of modalities, classes, class parts and partitions.
#include "school/queries/timetable/RequetesPetites.h"

#include <algorithm>
#include <vector>

namespace tessaron {

// --- Modalities

TRequetesModalite::TRequetesModalite(TXiModalite* AModalites, TXiModaliteGEP* AModalitesGEP,
                                     TXiCours* ACours)
    : FModalites(AModalites), FModalitesGEP(AModalitesGEP), FCours(ACours) {}

// The link between the two tables is the modality's code, not its number: the code is searched
// among the national modalities and the flag is read from the article found.
bool TRequetesModalite::EstModaliteCoEnseignement(uint32_t AModalite) {
  const TypeModalite* r = FModalites->TrouverArticle(AModalite);
  if (!r) return false;
  uint32_t LNationale = FModalitesGEP->GetNumeroParCode(r->Code);
  // Number 0 stands for a code without a match. Should "CG" have none either, the null test on the
  // last line answers false.
  if (LNationale == 0)
    LNationale = FModalitesGEP->GetNumeroParCode(KCodeModaliteNationaleParDefaut);
  const TypeModaliteGEP* g = FModalitesGEP->TrouverArticle(LNationale);
  return g && g->CoEns;
}

// --- Classes

TRequetesClasse::TRequetesClasse(TParametresAnnee* AAnnee, TXiClasse* AClasses,
                                 TXiPeriodeNotation* APeriodes, TXiClientServeur_* ARelationsNiveau,
                                 TXiRelationPeriodeNotationClasse* ARelationsClasse,
                                 TRequetesPlaces* APlaces)
    : FAnnee(AAnnee),
      FClasses(AClasses),
      FPeriodes(APeriodes),
      FRelationsNiveau(ARelationsNiveau),
      FRelationsClasse(ARelationsClasse),
      FPlaces(APlaces) {}

// Dates are counted in days, so adding 1 is the next day. LApres is the exclusive end of the year
// and also the answer for "no worked day left": with a last date of 300, a start at 300 that is
// not worked gives 301.
TDateTime TRequetesClasse::AvancerAuJourTravaille(TDateTime ADate) const {
  const double LPremiere = FAnnee->GetPremiereDate().Valeur;
  const double LApres = FAnnee->GetDerniereDate().Valeur + 1;
  double d = ADate.Valeur;
  // A date before the year is not brought forward to its first day; it gets LApres just like one
  // past the end.
  if (d < LPremiere || d >= LApres) return LApres;
  while (d < LApres && !FPlaces->EstJourTravaille(true, d)) d += 1;
  // A start with a time of day can step beyond the bound: 300.5 becomes 301.5, which is cut back
  // to 301.
  return std::min(d, LApres);
}

// The default comes back untouched, without a move to a worked day, as soon as the period, its
// relation with the class or the council date is missing.
TDateTime TRequetesClasse::LendemainConseil(uint32_t AClasse,
                                            TypePeriodeNotationOfficielle APeriode,
                                            TDateTime AParDefaut) {
  const uint32_t LPeriode = FPeriodes->GetNumeroStd(APeriode);
  if (LPeriode == 0 || !FPeriodes->ArticleExiste(LPeriode)) return AParDefaut;
  const TypeRelationPeriodeNotationClasse* r =
      FRelationsClasse->TrouverArticle(FRelationsClasse->ChercherRelation(AClasse, LPeriode));
  // A council date of 0 means that none was entered.
  if (!r || r->DateConseilSaisie.Valeur == 0) return AParDefaut;
  // A council on the year's last day gives LApres, since the following day is already outside the
  // range.
  return AvancerAuJourTravaille(r->DateConseilSaisie.Valeur + 1);
}

// The outer switch takes the rhythm, the inner ones the step. The inner switches have no default,
// so a value they do not list breaks out to the year's first date at the end.
TDateTime TRequetesClasse::DateSaisieOrientationParDefaut(uint32_t AClasse,
                                                          TypeDateSaisieOrientation ADate) {
  using P = TypePeriodeNotationOfficielle;
  const TDateTime LPremiere = FAnnee->GetPremiereDate();
  const TDateTime LDerniere = FAnnee->GetDerniereDate();
  const TypeClasse* c = FClasses->TrouverArticle(AClasse);
  if (!c) return LPremiere;
  auto Fin = [this](P APeriode) { return FAnnee->GetDateFinPeriodeNotation(APeriode); };
  switch (c->GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      switch (ADate) {
        case DSO_Debut1iereDemandeFamille:
          return Fin(P::PremierTrimestre);
        // The end of the first request and the start of the second share one date, so the two
        // steps follow each other without a gap.
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille:
          return Fin(P::SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille:
          return Fin(P::TroisiemeTrimestre);
        case DSO_Avis:
          return LendemainConseil(AClasse, P::SecondTrimestre, Fin(P::SecondTrimestre));
        case DSO_Decision:
          return LendemainConseil(AClasse, P::TroisiemeTrimestre, Fin(P::TroisiemeTrimestre));
      }
      break;
    case TypeGenreNotation::Semestrielle:
      switch (ADate) {
        case DSO_Debut1iereDemandeFamille:
          // With two periods the first request opens with the year itself instead of at the end of
          // a period.
          return LPremiere;
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille:
          return Fin(P::PremierSemestre);
        case DSO_Fin2iemeDemandeFamille:
          return Fin(P::SecondSemestre);
        case DSO_Avis:
          // Without a council the fallback is one day before the semester's end: an end at 200
          // gives 199.
          return LendemainConseil(AClasse, P::PremierSemestre, Fin(P::PremierSemestre).Valeur - 1);
        case DSO_Decision:
          return LendemainConseil(AClasse, P::SecondSemestre, Fin(P::SecondSemestre));
      }
      break;
    case TypeGenreNotation::Annuelle:
      switch (ADate) {
        case DSO_Debut1iereDemandeFamille:
        case DSO_Fin1iereDemandeFamille:
        case DSO_Avis:
          // The yearly rhythm answers date 0 for these three steps, so a caller must test for it
          // before using the result as a day.
          return 0.0;
        case DSO_Debut2iemeDemandeFamille:
          return LPremiere;
        case DSO_Fin2iemeDemandeFamille:
          return LDerniere;
        case DSO_Decision:
          return LendemainConseil(AClasse, P::PeriodeContinue, LDerniere);
      }
      break;
    default:
      break;
  }
  return LPremiere;
}

// --- Class parts and partitions

TRequetesPartieDeClasse::TRequetesPartieDeClasse(TXiPartieDeClasse* AParties,
                                                 TXiPartition* APartitions,
                                                 TXiRelationCoursRessource* ARelationsCours)
    : FParties(AParties), FPartitions(APartitions), FRelationsCours(ARelationsCours) {}

bool TRequetesPartieDeClasse::EstPartieUtilisee(uint32_t APartie) {
  // A course whose status is left out of this set does not count as use, so a new status has to be
  // added here to be seen.
  TypeStatutsCours LStatuts{
      TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
      TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence,
      TypeStatutCours::EnseignementHistorique};
  TypeEnsembleCardinal LCours;
  FRelationsCours->EnsembleCoursDeRessource(TypeGenreRessource::PartieDivision, APartie, true,
                                            TypeParentesCours(), TypeDomaine(), LStatuts, LCours);
  if (LCours.Count() > 0) return true;
  // The table's own state, whatever part is asked: its empty part is the
  // current article.
  const uint32_t LVide = FParties->NumeroPartieVide();
  // The test against 0 keeps a table with neither an empty part nor a current article from
  // matching as 0 == 0.
  return LVide != 0 && LVide == FParties->Courant()->NumeroArticleCourant();
}

TRequetesPartition::TRequetesPartition(TXiPartieDeClasse* AParties, TXiPartition* APartitions,
                                       TRequetesPartieDeClasse* ARequetesParties)
    : FParties(AParties), FPartitions(APartitions), FRequetesParties(ARequetesParties) {}

// Stops at the first part in use; a partition without parts is unused. As the part test can answer
// true whatever part is asked, one part is then enough to make the partition used.
bool TRequetesPartition::EstPartitionUtilisee(uint32_t APartition) {
  for (uint32_t n : FParties->ListerPartiesDePartition(APartition))
    if (FRequetesParties->EstPartieUtilisee(n)) return true;
  return false;
}

}  // namespace tessaron
