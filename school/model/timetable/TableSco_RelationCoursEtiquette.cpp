// The course-label relations.
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"

#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"

namespace tessaron {

namespace {

TypeRelationCoursEtiquette CleRelEtiq(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
  TypeRelationCoursEtiquette r;
  r.NumeroCours = ACours;
  r.NumeroEtiquetteCours = AEtiquette;
  r.Semaine = ASemaine;
  return r;
}

}  // namespace

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours* ACours,
                                                               TXiEtiquetteCours* AEtiquettes)
    : FCours(ACours), FEtiquettes(AEtiquettes) {
  FIndex[0] = CreerIndex(false, {u"NumeroCours", u"NumeroEtiquetteCours", u"Semaine"});
  FIndex[1] = CreerIndex(false, {u"NumeroEtiquetteCours", u"NumeroCours", u"Semaine"});
  FIndex[2] = CreerIndex(true, {u"NumeroCours", u"Semaine"});
}

void TXiRelationCoursEtiquette_Base::DeclarerReferencements() {
  TXiSco<TypeRelationCoursEtiquette>::DeclarerReferencements();
  DeclarerReference({u"NumeroCours"}, FCours, false);
  DeclarerReference({u"NumeroEtiquetteCours"}, FEtiquettes, false);
}

uint32_t TXiRelationCoursEtiquette::RelationDuCoursEnSemaine(uint32_t ACours, int32_t ASemaine) {
  const TypeRelationCoursEtiquette LCle = CleRelEtiq(ACours, 0, static_cast<uint32_t>(ASemaine));
  return IndexCoursSemaine()->Chercher(&LCle, 0);
}

uint32_t TXiRelationCoursEtiquette::EtiquetteDuCoursEnSemaine(uint32_t ACours, int32_t ASemaine) {
  return GetNumeroEtiquette(RelationDuCoursEnSemaine(ACours, ASemaine));
}

uint32_t TXiRelationCoursEtiquette::GetNumeroEtiquette(uint32_t ARelation) const {
  const TypeRelationCoursEtiquette* r = TrouverArticle(ARelation);
  return r ? r->NumeroEtiquetteCours : 0;
}

std::vector<uint32_t> TXiRelationCoursEtiquette::ListerEtiquetagesDuCours(uint32_t ACours) {
  const TypeRelationCoursEtiquette LCle = CleRelEtiq(ACours, 0, 0);
  return IndexCoursSemaine()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursEtiquette::ListerEtiquetagesDEtiquette(uint32_t AEtiquette) {
  const TypeRelationCoursEtiquette LCle = CleRelEtiq(0, AEtiquette, 0);
  return IndexEtiquetteCours()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursEtiquette::ListerEtiquetagesDuCoursSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  const TypeRelationCoursEtiquette LCle = CleRelEtiq(ACours, 0, 0);
  std::vector<uint32_t> r;
  for (uint32_t n : IndexCoursEtiquette()->ChercherNumeros(&LCle, 1)) {
    const uint32_t s = Article(n).Semaine;
    if (s >= 1 && s <= 52 && ADomaine.Contient(static_cast<int32_t>(s))) r.push_back(n);
  }
  return r;
}

void TXiRelationCoursEtiquette::EtiquettesDuCoursParSemaine(TVecteurSemaineCardinal& AEtiquettes,
                                                            uint32_t ACours,
                                                            const TypeDomaine& ADomaine) {
  for (int32_t s = 1; s <= 52; ++s) {
    if (!ADomaine.Contient(s)) continue;
    const uint32_t n = RelationDuCoursEnSemaine(ACours, s);
    if (n) AEtiquettes.SetValeur(s, Article(n).NumeroEtiquetteCours);
  }
}

bool TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(uint32_t ACours,
                                                          const TypeDomaine& ADomaine,
                                                          uint32_t& AEtiquette) {
  AEtiquette = 0;
  uint32_t LEtiquette = 0;
  bool LVu = false;
  for (int32_t s = 1; s <= 52; ++s) {
    if (!ADomaine.Contient(s)) continue;
    const uint32_t n = RelationDuCoursEnSemaine(ACours, s);
    if (n == 0) return false;
    const uint32_t e = Article(n).NumeroEtiquetteCours;
    if (LVu && e != LEtiquette) return false;
    LEtiquette = e;
    LVu = true;
  }
  if (!LVu) return false;
  AEtiquette = LEtiquette;
  return true;
}

}  // namespace tessaron
