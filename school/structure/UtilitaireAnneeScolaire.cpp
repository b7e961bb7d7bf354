// The week-set shifter of a change of the school year's dates.
#include "school/structure/UtilitaireAnneeScolaire.h"

#include <algorithm>

namespace tessaron {

namespace {

// Weeks AD to AF, cut to the set's weeks 1 to 52 (empty when AF < AD).
TypeDomaine Intervalle(int32_t AD, int32_t AF) {
  TypeDomaine d;
  d.AjouterIntervalle(AD, AF);
  return d;
}

TypeDomaine AnneeComplete() {
  return Intervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
}

}  // namespace

TUtilitaireAnneeScolaire::TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines,
                                                   int32_t ADecalage,
                                                   int32_t ANouvelleDerniereSemaine)
    : FDecaler(APourDecalage),
      FAncienNbSemaines(AAncienNbSemaines),
      FNouvellePremiereSemaine(ADecalage + 1),
      FNouvelleDerniereSemaine(ANouvelleDerniereSemaine),
      FDecalage(ADecalage) {}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine,
                                                        bool ACompleterDomaine,
                                                        bool AAnneeCompleteSiAnneeScolaire) const {
  const int32_t F = FDecalage;
  const int32_t N = FNouvelleDerniereSemaine;
  const int32_t A = FAncienNbSemaines;
  if (!FDecaler || ADomaine == AnneeComplete()) return true;
  // The new year's last week in the new numbering, within the set's weeks.
  const int32_t LFin = std::min(KDerniereSemaineDomaine, N - F);
  if (ADomaine == Intervalle(1, A)) {
    ADomaine = AAnneeCompleteSiAnneeScolaire ? AnneeComplete() : Intervalle(1, LFin);
    return true;
  }
  const int32_t LPremiere = static_cast<int32_t>(ADomaine.PremiereSemaine());
  const int32_t LDerniere = static_cast<int32_t>(ADomaine.DerniereSemaine());
  if (LDerniere < FNouvellePremiereSemaine || LPremiere > N) {
    ADomaine = TypeDomaine();
    return false;
  }
  TypeDomaine r;
  if (ACompleterDomaine && F < 0 && LPremiere == 1)
    r.AjouterIntervalle(1, std::min(KDerniereSemaineDomaine, -F));
  if (ACompleterDomaine && N > A && LDerniere == A && A - F > 0 && A - F <= KDerniereSemaineDomaine)
    r.AjouterIntervalle(A - F, LFin);
  // LDerniere is a week of the set, so at most 52.
  for (int32_t w = LPremiere; w <= LDerniere; ++w)
    if (ADomaine.Contient(w) && w - F > 0 && w - F <= LFin) r.AjouterSemaine(w - F);
  // A year without weeks (N - F below 1) never turns an empty result whole.
  ADomaine =
      AAnneeCompleteSiAnneeScolaire && LFin >= 1 && r == Intervalle(1, LFin) ? AnneeComplete() : r;
  return true;
}

}  // namespace tessaron
