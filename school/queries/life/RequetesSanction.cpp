// The query object of sanctions.
#include "school/queries/life/RequetesSanction.h"

#include <algorithm>
#include <cmath>

#include "school/model/core/TablesScoCommun.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

// Finds a pupil's sanctions in two ways: by walking the days between two places, and by searching
// his earlier suspended sanctions. The place queries all run through
// ListerSanctionsDEleveSurPlaces, which turns places into days and half-days and asks the sanction
// table genre by genre; the establishment and class tests merely narrow the genres. The sanction,
// place, grid and link objects are used without a null test, so the constructor must receive them.
// No method changes a field.
TRequetesSanction::TRequetesSanction(TXiSanction* ASanctions, TParametresGrille* AGrille,
                                     TRequetesPlaces* APlaces,
                                     TXiRelationSanctionSanctionsPrecedentes* APrecedentes,
                                     TXiNatureSanction* ANatures, TXiCours* ACours,
                                     TXiMatiere* AMatieres, ISourceCoursDEleve* ACoursDEleve,
                                     TRequetesSubstituts* ASubstituts,
                                     TRequetesEmploiDuTemps* AEmploiDuTemps)
    : FSanctions(ASanctions),
      FGrille(AGrille),
      FPlaces(APlaces),
      FPrecedentes(APrecedentes),
      FNatures(ANatures),
      FCours(ACours),
      FMatieres(AMatieres),
      FCoursDEleve(ACoursDEleve),
      FSubstituts(ASubstituts),
      FEmploiDuTemps(AEmploiDuTemps) {}

TypeDemiJournee TRequetesSanction::DemiJourneeDePlace(int32_t APlace) const {
  const int32_t LParJour = std::max<int32_t>(1, int32_t(FGrille->GetPlacesParJour()));
  // The second modulo brings a negative place back into the day: with 10 places, -3 gives 7. The
  // minimum of 1 above prevents a division by zero.
  const int32_t LDansJour = ((APlace % LParJour) + LParJour) % LParJour;
  return uint32_t(LDansJour) < FGrille->GetPlaceDemiJourneeAbsence() ? TypeDemiJournee::Matin
                                                                     : TypeDemiJournee::ApresMidi;
}

std::vector<uint32_t> TRequetesSanction::ListerSanctionsDEleveSurPlaces(
    uint32_t AEleve, int32_t APlace1, int32_t APlace2, TypeGenresSanction AGenres,
    bool APremiereSeulement) const {
  static constexpr TypeGenreSanction KOrdre[] = {
      GS_ExclusionTemporaireEtablissement, GS_ExclusionDefinitive, GS_Autre_Exclusion,
      GS_ExclusionTemporaireClasse,        GS_ExclusionInternat,   GS_ExclusionDP};
  const double D1 = JourDeDate(FPlaces->DateDePlaceAbsolue(std::min(APlace1, APlace2)));
  const double D2 = JourDeDate(FPlaces->DateDePlaceAbsolue(std::max(APlace1, APlace2)));
  const TypeDemiJournee H1 = DemiJourneeDePlace(APlace1), H2 = DemiJourneeDePlace(APlace2);
  std::vector<uint32_t> LResultat;
  for (double d = D1; d <= D2; d += 1) {
    // Days strictly between the ends keep both halves. From Monday afternoon to Wednesday morning,
    // Monday is asked for the afternoon, Tuesday for both and Wednesday for the morning.
    TypeSetDemiJournee LDemiJournees{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};
    if (d == D1 && d == D2)
      LDemiJournees = {H1, H2};
    else if (d == D1)
      LDemiJournees = {H1, TypeDemiJournee::ApresMidi};
    else if (d == D2)
      LDemiJournees = {TypeDemiJournee::Matin, H2};
    // The first genre that matches ends the day, so an establishment exclusion hides a class one
    // when both are asked for. EstExcluDeLaClasse passes its single genre and so still finds the
    // latter. A genre absent from KOrdre is not looked for, even if AGenres holds it.
    for (TypeGenreSanction g : KOrdre) {
      if (!AGenres.EstVide() && !AGenres.Contient(g)) continue;
      if (const uint32_t s = FSanctions->SanctionDEleveADate(AEleve, g, d, LDemiJournees)) {
        LResultat.push_back(s);
        // The list then holds one sanction, that of the earliest day matched, which need not have
        // the lowest number.
        if (APremiereSeulement) return LResultat;
        break;
      }
    }
  }
  // A sanction covering three days was pushed three times; the set keeps it once.
  return EnEnsemble(std::move(LResultat));
}

uint32_t TRequetesSanction::PremiereSanctionDEleveSurPlaces(uint32_t AEleve, int32_t APlace1,
                                                            int32_t APlace2,
                                                            TypeGenresSanction AGenres) const {
  const auto LSanctions = ListerSanctionsDEleveSurPlaces(AEleve, APlace1, APlace2, AGenres, true);
  return LSanctions.empty() ? 0 : LSanctions.front();
}

bool TRequetesSanction::EstExcluDeLEtablissement(uint32_t AEleve, int32_t APlace1,
                                                 int32_t APlace2) const {
  return PremiereSanctionDEleveSurPlaces(AEleve, APlace1, APlace2,
                                         KGenresSanctionExclusionEtablissement) != 0;
}

bool TRequetesSanction::EstExcluDeLaClasse(uint32_t AEleve, int32_t APlace1,
                                           int32_t APlace2) const {
  return PremiereSanctionDEleveSurPlaces(AEleve, APlace1, APlace2,
                                         {GS_ExclusionTemporaireClasse}) != 0;
}

void TRequetesSanction::SanctionsPrecedentesAvecSursis(uint32_t ASanction, double& ATotalSursis,
                                                       std::vector<uint32_t>& ASanctions,
                                                       bool AEnregistreesSeulement) const {
  ATotalSursis = 0;
  std::vector<uint32_t> LResultat;
  const TypeSanction* n = FSanctions->TrouverArticle(ASanction);
  if (!AEnregistreesSeulement && n && FSanctions->EstExclusion(ASanction, false)) {
    const TypeGenreSanction LGenre = FSanctions->GetGenreSanction(ASanction);
    for (uint32_t k : FSanctions->ListerParEleve(n->NumeroEleve)) {
      const TypeSanction* s = FSanctions->TrouverArticle(k);
      if (!s || s->DureeSursis <= 0 || FSanctions->GetGenreSanction(k) != LGenre) continue;
      // Equal request dates are settled by number: of 12 and 15 requested together, 12 precedes 15
      // and not the reverse. The strict comparison also keeps ASanction from preceding itself.
      const bool LAvant = n->DateDemande.Valeur > s->DateDemande.Valeur ||
                          (n->DateDemande.Valeur == s->DateDemande.Valeur && k < ASanction);
      // An end date of 0 means the suspension has no end; otherwise the end date itself still
      // counts.
      const bool LCourt =
          s->DateDeFinDeSursis.Valeur == 0 || n->DateDebut.Valeur <= s->DateDeFinDeSursis.Valeur;
      // A sanction already linked to a later one is left out, so its suspended days are not
      // brought into force twice.
      if (LAvant && LCourt && FPrecedentes->ListerParSanctionPrecedente(k).empty()) {
        LResultat.push_back(k);
        ATotalSursis += s->DureeSursis;
      }
    }
  }
  // The links serve only when the search kept nothing, so the two sources never mix and the total
  // is still 0 here.
  if (LResultat.empty())
    for (uint32_t k : FPrecedentes->SanctionsPrecedentes(ASanction))
      if (const TypeSanction* s = FSanctions->TrouverArticle(k)) {
        LResultat.push_back(k);
        ATotalSursis += s->DureeSursis;
      }
  ASanctions = EnEnsemble(std::move(LResultat));
}

}  // namespace tessaron
