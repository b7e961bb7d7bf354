#include "school/life/ChangementAnneeEleve.h"

#include <algorithm>
#include <map>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/settings/DeplacementAnnee.h"

namespace tessaron {

namespace {

using TEchecs = std::map<uint32_t, std::vector<TypeIntervalDateTime>>;

// The class at ADate; when none and ARepli, the class of the membership
// that ends last.
uint32_t ClasseAuBord(TBaseXiSco* B, uint32_t AEleve, TDateTime ADate, bool ARepli) {
  const uint32_t c = B->RequetesEleve()->PremiereClasseDEleveALaDate(AEleve, ADate);
  if (c != 0 || !ARepli) return c;
  return B->RequetesEleve()->ClasseDEleve(AEleve, 0, CDateSansFin);
}

// The class, then each part held at ADate, over [ADebut, AFin]; a part
// that fails is noted and the next one tried.
void Prolonger(TBaseXiSco* B, uint32_t AEleve, uint32_t AClasse, TDateTime ADate, TDateTime ADebut,
               TDateTime AFin, TEchecs& AEchecs) {
  IPtr<IServiceGestionRessourcesDeleve> s = ServiceRequis<IServiceGestionRessourcesDeleve>(B);
  std::vector<TypeIntervalDateTime> LAjoutees;
  s->AffecterLEleveALaClasseEntreLesDates(AEleve, AClasse, ADebut, AFin, false, false, false,
                                          LAjoutees);
  TypeTableauNumeros LParties;
  B->RequetesEleve()->PartiesDeClasseDEleveALaDate(AEleve, TypeModeGAEV::mgTous, ADate, LParties);
  for (uint32_t p : LParties) {
    try {
      s->AffecterLEleveALaPartieEntreLesDates(AEleve, p, ADebut, AFin, true, false, false, false,
                                              false);
    } catch (const Exception&) {
      AEchecs[p].push_back({ADebut, AFin});
    }
  }
}

}  // namespace

std::vector<TypePartieAvecDates> AffecterPartiesEleveSurModificationAnnee(
    TBaseXiSco* ABase, uint32_t AEleve, bool ADisjoint, TDateTime AF0, TDateTime AF1, TDateTime AL0,
    TDateTime AL1) {
  TypeEleve e;
  if (AEleve == 0 || !ABase->XiEleve()->Lire(AEleve, e)) return {};
  const uint32_t Kf = ClasseAuBord(ABase, AEleve, AF0, AF0 > AL1);
  const uint32_t Kl = ClasseAuBord(ABase, AEleve, AL0, AL0 < AF1);
  TEchecs LEchecs;
  // The end carried on.
  if (Kl != 0 && AL1 > AL0) {
    const TDateTime m = std::max<double>(AF1, AL0 + 1);
    const bool LParti = e.DateSortieEtablissement > 0 && e.DateSortieEtablissement < m;
    if (m <= AL1 && !LParti) Prolonger(ABase, AEleve, Kl, AL0, m, AL1, LEchecs);
  }
  // The start carried back, not before the entry.
  if (Kf != 0 && AF0 > AF1) {
    const TDateTime r = std::min<double>(AL1, AF0 - 1);
    const TDateTime m = std::max<double>(AF1, e.DateEntreeEtablissement);
    if (r >= m) Prolonger(ABase, AEleve, Kf, AF0, m, r, LEchecs);
  }
  IPtr<IServiceGestionRessourcesDeleve> s = ServiceRequis<IServiceGestionRessourcesDeleve>(ABase);
  if (AF0 < AF1) s->EnleverLEleveDeSesClassesEntreLesDates(AEleve, AF0, AF1 - 1, false, ADisjoint);
  if (AL1 < AL0) s->EnleverLEleveDeSesClassesEntreLesDates(AEleve, AL1 + 1, AL0, false, ADisjoint);
  std::vector<TypePartieAvecDates> r;
  for (const auto& [p, v] : LEchecs)
    for (const TypeIntervalDateTime& i : v) r.push_back({p, i});
  return r;
}

// The move of the year's dates carries every pupil over with it.
[[maybe_unused]] static const bool KRattachementEleveAnnee =
    (DefinirRattachementEleveAnnee(&AffecterPartiesEleveSurModificationAnnee), true);

}  // namespace tessaron
